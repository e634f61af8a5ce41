/*
 * Builds the Spanish game and its parameter screen by giving the shared setup code the Spanish
 * variant for the screen and, for the game, a function that attaches its component.
 */
#include "languages/spagnolo.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace nubio {

void GestoreLecturaHablarParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciLayout(engine, root, lingue::VarianteSpagnolo());
    engine.create_object("GestoreLecturaHablarParametri", &root)->add<GestoreLecturaHablarParametri>();
}

void GestoreLecturaHablar::Costruisci(Engine& engine, Object& root) {
    GestoreGiocoLingua::Costruisci(
        engine, root, [](Object& o) -> GestoreGiocoLingua* { return o.add<GestoreLecturaHablar>(); });
}

} // namespace nubio
