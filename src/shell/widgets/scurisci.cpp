/*
 * Fades a dimming picture towards the state last requested. Attiva changes the tap blocking at
 * once, so taps are caught or let through before the fade has finished.
 */
#include "shell/widgets/scurisci.h"

#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace nubio {

void Scurisci::Attiva(bool scurisci) {
    attiva = scurisci;
    if (Graphic* g = object()->get<Graphic>())
        g->raycast_target = scurisci;
    if (Object* primo = object()->child(0))
        if (Graphic* g = primo->get<Graphic>())
            g->raycast_target = scurisci;
}

void Scurisci::update(double dt) {
    Graphic* g = object()->get<Graphic>();
    if (!g) {
        idle_update();
        return;
    }
    const float passo = static_cast<float>(2 * dt);
    if (attiva) {
        // With dt 0.15 the step is 0.3, so alpha goes 0, 0.3, 0.6 and then holds.
        if (g->color.a < 0.4f)
            g->color.a += passo;
        else
            idle_update();
    } else if (g->color.a > 0) {
        g->color.a -= passo;
    } else {
        idle_update();
    }
}

} // namespace nubio
