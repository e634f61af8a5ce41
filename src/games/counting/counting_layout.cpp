/*
 * Builds the counting screen's parameter page under the given root: the page frame comes first,
 * five setting rows fill its settings area, and the preview card and closing elements follow. The
 * object names passed as strings are what the controller later searches for, so a name changed
 * here must be changed there too.
 */
#include "games/counting/counting_layout.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "games/counting/regole_counting.h"
#include "shell/esercizio/layout_hub.h"
#include "shell/esercizio/layout_parametri.h"

#include <string>
#include <vector>

namespace nubio::counting_layout {

void Costruisci(Engine& engine, Object& root) {
    layout_parametri::Pagina p = layout_parametri::CostruisciPagina(
        root, "Conta e quantità", "Imposta i parametri e premi Inizia", "Titolo", 5);
    // The entries are copied from kGiochi, so the position handed over for the chosen game follows
    // that array's order.
    layout_parametri::RigaScelta(*p.impostazioni, 0, "Gioco", "dropDownListaGiochi",
                                 std::vector<std::string>(counting::kGiochi.begin(), counting::kGiochi.end()),
                                 "istruzioniButton");
    layout_parametri::RigaScelta(*p.impostazioni, 1, "Suggerimenti", "dropDownSuggerimento", {"No", "Sì"},
                                 "infoSuggerimentiButton");
    layout_parametri::RigaContatore(*p.impostazioni, 2, "Numero di esercizi", "numeroDiEsercizi",
                                    "valoreNumeroDiEsercizi", kProve, 3);
    // The two range rows must start in chain order: 0 to 2 lies below 3 to 10.
    layout_parametri::RigaIntervallo(*p.impostazioni, 3, "Quantità di partenza", "PartenzaDa", "PartenzaA",
                                     "valorePartenzaDa", "valorePartenzaA", kPartenzaDa, kPartenzaA);
    layout_parametri::RigaIntervallo(*p.impostazioni, 4, "Quantità del modello", "ModelloDa", "ModelloA",
                                     "valoreDa", "valoreA", kModelloDa, kModelloA);
    layout_parametri::CostruisciAnteprima(*p.anteprima);
    layout_parametri::CostruisciFinale(*p.canvas);
    engine.create_object("bottoni", &root)->add<AudioSource>()->clip = "Audio/Bottone";
}

} // namespace nubio::counting_layout
