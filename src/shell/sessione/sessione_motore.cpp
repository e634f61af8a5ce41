/*
 * Reaches the running engine for the session code; without one, the clock reads 0 and opening the
 * scene does nothing.
 */
#include "shell/sessione/sessione_motore.h"

#include "engine/engine.h"
#include "shell/sessione/chiavi_sessione.h"

namespace nubio::sessione_detail {

double OraMotore() {
    Engine* e = Engine::current();
    return e ? e->clock().now() : 0;
}

void ApriScenaAccesso() {
    if (Engine* e = Engine::current())
        e->load_scene(kScenaAccesso);
}

} // namespace nubio::sessione_detail
