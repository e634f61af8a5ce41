// Placeholder bodies of the registry's operations so the main screen links until the real ones land.

#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/interfaccia/interfaccia_layout.h"

namespace nubio {

// Gives each of these operations an empty body, so calling one has no effect and a started
// sequence ends at once. The Task bodies need their co_return: it makes them coroutines with a
// valid Task to return. A program can link only one definition of each member, so these cannot be
// linked beside the working ones.
void GestoreInterfaccia::GestioneNuovaClasse() {}
Task GestoreInterfaccia::CreaClasse() { co_return; }
void GestoreInterfaccia::confermaSquadre() {}
void GestoreInterfaccia::AssegnazioneCasuale() {}
void GestoreInterfaccia::NuovoStudenteButtonClick() {}
void GestoreInterfaccia::GestisciInserimentoDataDiNascita(const std::string&) {}
Task GestoreInterfaccia::ConfermaCreaModificaStudente() { co_return; }
void GestoreInterfaccia::GestioneEliminazioneStudente() {}
Task GestoreInterfaccia::ApriPopupEliminaClasse() { co_return; }
Task GestoreInterfaccia::ApriScenaCreaSquadre() { co_return; }
void GestoreInterfaccia::ChiudiScenaCreaSquadre() {}
Task GestoreInterfaccia::ApriScenaCreaModificaProfiloStudente() { co_return; }
Task GestoreInterfaccia::RiempiContentClassi() { co_return; }
void GestoreInterfaccia::DeselezionaClasse() {}

void CostruisciRegistro(Object&) {}

} // namespace nubio
