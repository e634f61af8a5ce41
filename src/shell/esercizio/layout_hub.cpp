/*
 * Translates a Hub into the row description from which CostruisciSchermata builds the screen, and
 * later updates the preview card of the built scene. The two update functions find their targets
 * by name under root, so they have an effect only once Costruisci has run; without the picture
 * they skip it and go on to the name.
 */
#include "shell/esercizio/layout_hub.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/esercizio/schermata_parametri.h"
#include "shell/widgets/ui.h"

namespace nubio::layout_hub {

DescrizioneSchermata Descrizione(const Hub& hub) {
    DescrizioneSchermata d;
    d.nomeTitolo = hub.nomeTitolo;
    d.titolo = hub.titolo;
    d.sottotitolo = hub.sottotitolo;
    if (hub.sceltaGioco) {
        d.righe.push_back(righe_schermata::Scelta("Gioco", "dropDownListaGiochi", {}, "istruzioniButton"));
    } else {
        // A fixed game goes in twice, as the visible row and as the description's own game; with a
        // list, d.gioco keeps its default.
        d.righe.push_back(righe_schermata::Gioco(hub.gioco, {}));
        d.gioco = hub.gioco;
    }
    RigaSchermata livello = righe_schermata::Scelta(hub.didascalia, "dropdownLunghezzaDellaSequenza",
                                                    hub.livelli, "infoLunghezzaDellaSequenzaButton");
    // Set afterwards because the call above takes the caption's text but not its object name.
    livello.nomeEtichetta = "didascaliaLunghezzaDellaSequenza";
    d.righe.push_back(std::move(livello));
    d.righe.push_back(righe_schermata::Suggerimenti({}));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    return d;
}

void Costruisci(Engine& engine, Object& root, const Hub& hub) {
    CostruisciSchermata(engine, root, Descrizione(hub));
}

namespace {

Image* ImmagineGioco(Object& root) {
    Object* immagine = root.find_descendant("immagineGioco");
    return immagine ? immagine->get<Image>() : nullptr;
}

} // namespace

void MostraGioco(Object& root, const std::string& nome) {
    if (Image* img = ImmagineGioco(root))
        img->sprite = "Immagini/Esercizio/Giochi/" + nome;
    ui::ScriviTesto(root.find_descendant("nomeGioco"), nome);
}

void MostraAnteprima(Object& root, const std::string& immagine, const std::string& nome) {
    if (Image* img = ImmagineGioco(root)) {
        img->sprite = immagine;
        // MostraGioco does not touch this flag, so it stays on for later pictures.
        img->preserve_aspect = true;
    }
    ui::ScriviTesto(root.find_descendant("nomeGioco"), nome);
}

} // namespace nubio::layout_hub
