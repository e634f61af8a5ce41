/*
 * Condenses the engine's pointer queries into one frame record, forcing the press frame to count
 * as held too.
 */
#include "shell/widgets/puntatore.h"

#include "engine/input.h"

namespace nubio {

PuntatoreFrame LeggiPuntatore(const Input& input) {
    PuntatoreFrame p;
    p.giu = input.pointer_down();
    p.tenuto = input.pointer_held() || input.pointer_down();
    p.su = input.pointer_up();
    p.x = input.pointer_position().x;
    p.y = input.pointer_position().y;
    return p;
}

} // namespace nubio
