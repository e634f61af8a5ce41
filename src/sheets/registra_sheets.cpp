/*
 * Ties each scene name of this family to the static builder of its controller. The names are
 * lookup keys: GestoreScheda, for one, passes "SchedeDidattiche" to load_scene, so a key changed
 * here must change at its callers too.
 */
#include "sheets/registra_sheets.h"

#include "engine/scene_registry.h"
#include "sheets/scheda/gestore_scheda.h"
#include "sheets/schede_didattiche/gestore_schede_didattiche.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "sheets/sfida/gestore_schede_didattiche_sfida.h"
#include "sheets/sfida/gioco/gestore_scheda_sfide.h"

namespace nubio {

void RegistraSchede(SceneRegistry& registry) {
    registry.add("SchedeDidattiche", &GestoreSchedeDidattiche::Costruisci);
    registry.add("Scheda", &GestoreScheda::Costruisci);
    registry.add("DisciplineScolasticheSfida", &GestoreDisciplineScolasticheSfida::Costruisci);
    registry.add("SchedeDidatticheSfida", &GestoreSchedeDidatticheSfida::Costruisci);
    registry.add("SchedaSfida", &GestoreSchedaSfide::Costruisci);
}

} // namespace nubio
