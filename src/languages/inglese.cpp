/*
 * Builds the English scenes by handing the shared builders the English variant or a function that
 * adds the English controller.
 */
#include "languages/inglese.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace nubio {

void GestoreReadingSpeakingParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciLayout(engine, root, lingue::VarianteInglese());
    engine.create_object("GestoreReadingSpeakingParametri", &root)->add<GestoreReadingSpeakingParametri>();
}

void GestoreReadingSpeaking::Costruisci(Engine& engine, Object& root) {
    // The base class is spelled out because this class's own Costruisci hides the inherited one.
    GestoreGiocoLingua::Costruisci(
        engine, root, [](Object& o) -> GestoreGiocoLingua* { return o.add<GestoreReadingSpeaking>(); });
}

} // namespace nubio
