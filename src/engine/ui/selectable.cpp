/*
 * Works out whether a widget reacts and which tint it shows. Both are computed on each call, so a
 * change in an opacity group above counts at once.
 */
#include "engine/ui/selectable.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/opacity_group.h"

namespace nubio {

bool Selectable::is_interactable() const {
    if (!interactable)
        return false;
    // The walk starts at the widget's own object, so a group beside it counts too.
    for (const Object* o = object(); o; o = o->parent())
        if (o->traits() & kTraitOpacityGroup)
            for (auto& c : o->components())
                if (auto* g = dynamic_cast<OpacityGroup*>(c.get()); g && !g->interactable)
                    return false;
    return true;
}

Color Selectable::current_tint() const {
    if (!is_interactable())
        return disabled_tint;
    return pressed_ ? pressed_tint : normal_tint;
}

void Selectable::handle_pointer_down(const PointerEvent& e) {
    if (!is_interactable())
        return;
    pressed_ = true;
    engine().events().set_selected(object());
}

void Selectable::handle_pointer_up(const PointerEvent& e) {
    // Not gated by is_interactable, so a widget disabled while held is still released.
    pressed_ = false;
}

} // namespace nubio
