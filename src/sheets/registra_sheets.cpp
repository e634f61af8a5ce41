#include "sheets/registra_sheets.h"

#include "engine/scene_registry.h"
#include "sheets/scheda/gestore_scheda.h"
#include "sheets/schede_didattiche/gestore_schede_didattiche.h"

namespace nubio {

void RegistraSchede(SceneRegistry& registry) {
    registry.add("SchedeDidattiche", &GestoreSchedeDidattiche::Costruisci);
    registry.add("Scheda", &GestoreScheda::Costruisci);
}

} // namespace nubio
