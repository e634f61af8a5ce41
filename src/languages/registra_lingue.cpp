/*
 * Ties each scene name to the static function that builds it, for the game and the parameter
 * screen of three languages.
 */
#include "languages/registra_lingue.h"

#include "engine/object.h"
#include "engine/scene_registry.h"
#include "languages/francese.h"
#include "languages/inglese.h"
#include "languages/spagnolo.h"

namespace nubio {

void RegistraLingue(SceneRegistry& registry) {
    // Each language takes two entries, and the parameter screen's name is the game's name plus
    // "Parametri".
    registry.add("Reading-speakingParametri", &GestoreReadingSpeakingParametri::Costruisci);
    registry.add("Reading-speaking", &GestoreReadingSpeaking::Costruisci);
    registry.add("Lecture-parlerParametri", &GestoreLectureParlerParametri::Costruisci);
    registry.add("Lecture-parler", &GestoreLectureParler::Costruisci);
    registry.add("Lectura-hablarParametri", &GestoreLecturaHablarParametri::Costruisci);
    registry.add("Lectura-hablar", &GestoreLecturaHablar::Costruisci);
}

} // namespace nubio
