#include "reading/scene/registra_lettura.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "reading/comprensione/comprensione_layout.h"
#include "reading/comprensione/gestore_comprensione.h"

namespace nubio {

void RegistraLettura(SceneRegistry& registry) {
    registry.add("Comprensione", [](Engine& engine, Object& root) {
        CostruisciComprensione(root);
        Object* gestore = engine.create_object("GestoreComprensione", &root);
        gestore->add<AudioSource>()->clip = "Audio/Bottone";
        gestore->add<GestoreComprensione>();
    });
}

} // namespace nubio
