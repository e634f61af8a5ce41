/*
 * Ties each scene name to a function that builds that scene under a given root. Registering builds
 * nothing: the registry receives small functions that capture nothing and get the engine and the
 * root as arguments when they are called. Each one forwards to the static Costruisci of the
 * scene's controller class, so a new scene needs its header included here and one more entry.
 */
#include "games/registra_giochi.h"

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "games/autonomie/gestore_autonomie.h"
#include "games/autonomie/riordina/gestore_riordina.h"
#include "games/counting/balloons/gestore_balloons.h"
#include "games/counting/gestore_counting.h"
#include "games/counting/token/gestore_token.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "games/funzione_esecutiva/ninja/gestore_ninja.h"
#include "games/funzione_esecutiva/plane/gestore_plane.h"
#include "games/funzione_esecutiva/snowman/gestore_snowman.h"
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"
#include "games/pianificazione/cars/gestore_cars.h"
#include "games/pianificazione/gestore_pianificazione.h"
#include "games/preverbale/battery/gestore_battery.h"
#include "games/preverbale/cards/gestore_cards.h"
#include "games/preverbale/gestore_preverbale.h"

namespace nubio {

// The names are the keys by which scenes are asked for, so a changed name must change wherever the
// scene is opened too. The registry is only used during this call; no reference to it is kept
// here.
void RegistraGiochi(SceneRegistry& registry) {
    registry.add("FunzioneEsecutiva",
                 [](Engine& engine, Object& root) { GestoreFunzioneEsecutiva::Costruisci(engine, root); });
    registry.add("Ninja", [](Engine& engine, Object& root) { GestoreNinja::Costruisci(engine, root); });
    registry.add("Plane", [](Engine& engine, Object& root) { GestorePlane::Costruisci(engine, root); });
    registry.add("Snowman", [](Engine& engine, Object& root) { GestoreSnowman::Costruisci(engine, root); });
    registry.add("Sweets", [](Engine& engine, Object& root) { GestoreSweets::Costruisci(engine, root); });
    registry.add("Counting", [](Engine& engine, Object& root) { GestoreCounting::Costruisci(engine, root); });
    registry.add("Balloons", [](Engine& engine, Object& root) { GestoreBalloons::Costruisci(engine, root); });
    registry.add("Token", [](Engine& engine, Object& root) { GestoreToken::Costruisci(engine, root); });
    registry.add("Autonomie",
                 [](Engine& engine, Object& root) { GestoreAutonomie::Costruisci(engine, root); });
    registry.add("Preverbale",
                 [](Engine& engine, Object& root) { GestorePreverbale::Costruisci(engine, root); });
    // "Cards" and "Battery" must stay equal to preverbale::kCards and preverbale::kBattery,
    // because the parameter screen uses those constants both as list entries and as the scene to
    // open. They are written out again here, so the compiler won't notice a mismatch.
    registry.add("Cards", [](Engine& engine, Object& root) { GestoreCards::Costruisci(engine, root); });
    registry.add("Battery", [](Engine& engine, Object& root) { GestoreBattery::Costruisci(engine, root); });
    registry.add("Riordina", [](Engine& engine, Object& root) { GestoreRiordina::Costruisci(engine, root); });
    registry.add("Cars", [](Engine& engine, Object& root) { GestoreCars::Costruisci(engine, root); });
    registry.add("Pianificazione",
                 [](Engine& engine, Object& root) { GestorePianificazione::Costruisci(engine, root); });
}

} // namespace nubio
