/*
 * Registers the learning-style scene under its name with a function that builds the layout first
 * and then adds the controller to the object the layout returns, so the controller finds its
 * objects already in place.
 */
#include "teachertools/questionario/registra_questionario.h"

#include "engine/object.h"
#include "engine/scene_registry.h"
#include "teachertools/questionario/gestore_valutazione_stile_apprendimento.h"
#include "teachertools/questionario/questionario_layout.h"

namespace nubio {

void RegistraQuestionario(SceneRegistry& registry) {
    registry.add("ValutazioneStileApprendimento", [](Engine& engine, Object& root) {
        questionario_layout::CostruisciScena(engine, root)->add<GestoreValutazioneStileApprendimento>();
    });
}

} // namespace nubio
