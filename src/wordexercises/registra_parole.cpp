/*
 * Ties each scene name to a function that builds the screen with its own panels and then adds the
 * controller that runs it.
 */
#include "wordexercises/registra_parole.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "wordexercises/scrittura/gestore_dorurir.h"
#include "wordexercises/parole_layout.h"
#include "wordexercises/tachistoscopio/gestore_tachistoscopio.h"
#include "wordexercises/tachistoscopio/tachistoscopio_layout.h"
#include "wordexercises/scrittura/scrittura_layout.h"

namespace nubio {

void RegistraParole(SceneRegistry& registry) {
    // Registering only stores the function; the objects are made when it is called. The controller
    // is added to the object CostruisciScenaParole returns, so the layout already exists by then.
    registry.add(std::string(kVariantiTachistoscopio.scena), [](Engine& engine, Object& root) {
        CostruisciScenaParole(engine, root, kVariantiTachistoscopio,
                              tachistoscopio_layout::CostruisciPannelli)
            ->add<GestoreTachistoscopio>();
    });
    registry.add(std::string(kVariantiDorurir.scena), [](Engine& engine, Object& root) {
        CostruisciScenaParole(engine, root, kVariantiDorurir, scrittura_layout::CostruisciPannelli)
            ->add<GestoreDorurir>();
    });
}

} // namespace nubio
