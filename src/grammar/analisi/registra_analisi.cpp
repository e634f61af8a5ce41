/*
 * Adds one scene to the registry; its callback first builds the objects under the root, then
 * attaches the controller to the object the layout returns.
 */
#include "grammar/analisi/registra_analisi.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_registry.h"
#include "grammar/analisi/analisi_layout.h"
#include "grammar/analisi/gestore_analisi_linguistica.h"

namespace nubio {

void RegistraAnalisi(SceneRegistry& registry) {
    registry.add("Analisi linguistica", [](Engine&, Object& root) {
        Object* gestore = CostruisciAnalisiLinguistica(root);
        gestore->add<GestoreAnalisiLinguistica>();
    });
}

} // namespace nubio
