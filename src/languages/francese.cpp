/*
 * Builds the French screen and game from the shared ones: the screen gets the shared layout plus a
 * manager object under the root, while the game hands the shared builder a callback that adds the
 * French component.
 */
#include "languages/francese.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace nubio {

void GestoreLectureParlerParametri::Costruisci(Engine& engine, Object& root) {
    CostruisciLayout(engine, root, lingue::VarianteFrancese());
    engine.create_object("GestoreLectureParlerParametri", &root)->add<GestoreLectureParlerParametri>();
}

void GestoreLectureParler::Costruisci(Engine& engine, Object& root) {
    GestoreGiocoLingua::Costruisci(
        engine, root, [](Object& o) -> GestoreGiocoLingua* { return o.add<GestoreLectureParler>(); });
}

} // namespace nubio
