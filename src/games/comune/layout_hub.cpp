/*
 * Builds a game's settings page from a Hub description and shows which game it is for. Costruisci
 * creates the page first, then hangs its rows, preview and closing part on the pieces that call
 * returned. MostraGioco later finds its targets by object name under the same root, so names are
 * the only link between the two.
 */
#include "games/comune/layout_hub.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/esercizio/layout_parametri.h"
#include "shell/widgets/ui.h"

namespace nubio::layout_hub {

void Costruisci(Engine& engine, Object& root, const Hub& hub) {
    layout_parametri::Pagina p =
        layout_parametri::CostruisciPagina(root, hub.titolo, hub.sottotitolo, hub.nomeTitolo);
    // Both branches fill row 0, so the rows below keep their numbers. The choice list gets no
    // options here, and MostraGioco is then not called at the end either.
    if (hub.sceltaGioco)
        layout_parametri::RigaScelta(*p.impostazioni, 0, "Gioco", "dropDownListaGiochi", {},
                                     "istruzioniButton");
    else
        layout_parametri::RigaTesto(*p.impostazioni, 0, "Gioco", "valoreGioco", hub.gioco,
                                    "istruzioniButton");
    layout_parametri::RigaScelta(*p.impostazioni, 1, hub.didascalia, "dropdownLunghezzaDellaSequenza",
                                 hub.livelli, "infoLunghezzaDellaSequenzaButton",
                                 "didascaliaLunghezzaDellaSequenza");
    layout_parametri::RigaScelta(*p.impostazioni, 2, "Suggerimenti", "dropDownSuggerimento", {"No", "Sì"},
                                 "infoSuggerimentiButton");
    layout_parametri::RigaContatore(*p.impostazioni, 3, "Numero di esercizi", "numeroDiEsercizi",
                                    "valoreNumeroDiEsercizi", "10", 3);
    layout_parametri::CostruisciAnteprima(*p.anteprima);
    layout_parametri::CostruisciFinale(*p.canvas);
    engine.create_object("bottoni", &root)->add<AudioSource>()->clip = "Audio/Bottone";
    if (!hub.sceltaGioco)
        MostraGioco(root, hub.gioco);
}

// The name serves as both picture file and visible text, so changing its wording also changes
// which picture is loaded.
void MostraGioco(Object& root, const std::string& nome) {
    if (Object* immagine = root.find_descendant("immagineGioco"))
        if (Image* img = immagine->get<Image>())
            img->sprite = "Immagini/Esercizio/Giochi/" + nome;
    ui::ScriviTesto(root.find_descendant("nomeGioco"), nome);
}

} // namespace nubio::layout_hub
