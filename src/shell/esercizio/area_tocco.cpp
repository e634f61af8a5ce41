/*
 * Keeps the on/off state in the object's collider alone, so without a collider the area counts as
 * off and a press does nothing.
 */
#include "shell/esercizio/area_tocco.h"

#include "engine/object.h"
#include "engine/world/collider.h"

namespace nubio {

Collider* AreaTocco::Area() const {
    return object() ? object()->get<Collider>() : nullptr;
}

void AreaTocco::Abilita(bool on) {
    if (Collider* c = Area())
        c->enabled = on;
}

bool AreaTocco::Abilitata() const {
    const Collider* c = Area();
    return c && c->enabled;
}

void AreaTocco::on_pointer_press() {
    if (Abilitata() && premuto)
        premuto();
}

} // namespace nubio
