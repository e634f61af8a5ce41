// Every scene of the app is registered here, one line per subsystem.

#include "app/app.h"
#include "app/galleria/gestore_galleria.h"

#include "engine/scene_registry.h"
#include "games/registra_giochi.h"
#include "grammar/analisi/registra_analisi.h"
#include "grammar/impiccato/registra_impiccato.h"
#include "grammar/scene/registra_grammatica.h"
#include "languages/registra_lingue.h"
#include "reading/scene/registra_lettura.h"
#include "sheets/registra_sheets.h"
#include "shell/accesso/registra_accesso.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/menu/registra_menu.h"
#include "subjects/registra_discipline.h"
#include "teachertools/codici_qr/registra_codici_qr.h"
#include "teachertools/mappe/registra_mappe.h"
#include "teachertools/questionario/registra_questionario.h"
#include "wordexercises/registra_parole.h"

namespace nubio {

// Passes the same registry to one subsystem after another. Registering is cheap where it can be
// seen: register_galleria() only stores a name and a builder function, and the layout is loaded
// when that builder runs. A new subsystem needs both its include above and a call here, since
// nothing in this function discovers scenes by itself.
void register_all_scenes(SceneRegistry& registry) {
    register_galleria(registry);
    RegistraAccesso(registry);
    RegistraInterfaccia(registry);
    RegistraMenu(registry);
    RegistraGiochi(registry);
    RegistraParole(registry);
    RegistraLettura(registry);
    RegistraAnalisi(registry);
    RegistraGrammatica(registry);
    RegistraImpiccato(registry);
    RegistraLingue(registry);
    RegistraDiscipline(registry);
    RegistraSchede(registry);
    RegistraCodiciQR(registry);
    RegistraMappeConcettuali(registry);
    RegistraQuestionario(registry);
}

} // namespace nubio
