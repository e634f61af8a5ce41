/*
 * Registers one builder per reading scene, keyed by the scene's name. Nothing is built at
 * registration: a builder, once run with an engine and a root, lays out the scene under that root
 * and then adds an object carrying an audio source and the scene's manager component. The three
 * quizzes share one template, which takes its names from their variant's data.
 */
#include "reading/scene/registra_lettura.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "reading/comprensione/comprensione_layout.h"
#include "reading/comprensione/gestore_comprensione.h"
#include "reading/quiz/gestore_cantastorie.h"
#include "reading/quiz/gestore_epica.h"
#include "reading/quiz/gestore_letteratura.h"
#include "reading/quiz/quiz_layout.h"
#include "reading/reader/gestore_reader.h"
#include "reading/reader/reader_layout.h"

namespace nubio {

namespace {

template <class G> void RegistraQuiz(SceneRegistry& registry, regole_quiz::Variante variante) {
    const auto& dati = regole_quiz::Dati(variante);
    registry.add(std::string(dati.scena),
                 [variante, gestore = std::string(dati.gestore)](Engine& engine, Object& root) {
                     CostruisciQuiz(root, variante);
                     Object* o = engine.create_object(gestore, &root);
                     o->add<AudioSource>()->clip = "Audio/Bottone";
                     o->add<G>();
                 });
}

} // namespace

void RegistraLettura(SceneRegistry& registry) {
    registry.add("Comprensione", [](Engine& engine, Object& root) {
        CostruisciComprensione(root);
        Object* gestore = engine.create_object("GestoreComprensione", &root);
        gestore->add<AudioSource>()->clip = "Audio/Bottone";
        gestore->add<GestoreComprensione>();
    });
    registry.add("Reader", [](Engine& engine, Object& root) {
        // The layout is built first and the manager component is added last, when the scene's
        // objects and the audio source already exist.
        CostruisciReader(root);
        Object* gestore = engine.create_object("GestoreReader", &root);
        gestore->add<AudioSource>()->clip = "Audio/Bottone";
        gestore->add<GestoreReader>();
    });
    RegistraQuiz<GestoreCantastorie>(registry, regole_quiz::Variante::Cantastorie);
    RegistraQuiz<GestoreEpica>(registry, regole_quiz::Variante::Epica);
    RegistraQuiz<GestoreLetteratura>(registry, regole_quiz::Variante::Letteratura);
}

} // namespace nubio
