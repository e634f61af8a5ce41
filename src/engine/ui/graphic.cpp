/*
 * Multiplies a widget's own alpha by that of each opacity group on its object and its ancestors,
 * walking up on every call.
 */
#include "engine/ui/graphic.h"

#include "engine/object.h"
#include "engine/ui/opacity_group.h"

namespace nubio {

float Graphic::effective_alpha() const {
    float a = color.a;
    for (const Object* o = object(); o; o = o->parent())
        if (o->traits() & kTraitOpacityGroup)
            for (auto& c : o->components())
                if (auto* g = dynamic_cast<OpacityGroup*>(c.get()))
                    a *= g->alpha;
    return a;
}

} // namespace nubio
