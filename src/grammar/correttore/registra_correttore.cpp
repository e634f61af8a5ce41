/*
 * Registers a builder that first constructs the layout under the given root, then adds the handler
 * component to the object that construction returns.
 */
#include "grammar/correttore/registra_correttore.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "grammar/correttore/correttore_layout.h"
#include "grammar/correttore/gestore_sentence_corrector.h"

namespace nubio {

void RegistraCorrettore(SceneRegistry& registry) {
    registry.add("SentenceCorrector", [](Engine& engine, Object& root) {
        CostruisciSentenceCorrector(engine, root)->add<GestoreSentenceCorrector>();
    });
}

} // namespace nubio
