/*
 * Ties the name "Impiccato" to a builder that lays the scene out under root and adds the
 * controller to the object the layout returns.
 */
#include "grammar/impiccato/registra_impiccato.h"

#include "engine/object.h"
#include "engine/scene_registry.h"
#include "grammar/impiccato/gestore_impiccato.h"
#include "grammar/impiccato/impiccato_layout.h"

namespace nubio {

void RegistraImpiccato(SceneRegistry& registry) {
    registry.add("Impiccato", [](Engine& engine, Object& root) {
        impiccato_layout::CostruisciScena(engine, root)->add<GestoreImpiccato>();
    });
}

} // namespace nubio
