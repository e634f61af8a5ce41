/*
 * Drives the settings page of a single game from its DescrizioneGiocoSingolo, using the shared hub
 * layout. CostruisciLayout must come first, since CollegaSchermata looks up objects by the names
 * the layout gave them. Ripristina and ChiaviConsegna are the two directions of one exchange: the
 * first puts parameters back into the controls, the second reads them out, so their key names must
 * agree.
 */
#include "games/comune/parametri_gioco_singolo.h"

#include "games/comune/layout_hub.h"
#include "shell/widgets/ui.h"

namespace nubio {

void ParametriGiocoSingolo::CostruisciLayout(Engine& engine, Object& root, const DescrizioneGiocoSingolo& d) {
    layout_hub::Hub h;
    h.titolo = std::string(d.titolo);
    h.gioco = std::string(d.gioco);
    h.livelli = {d.livelli.begin(), d.livelli.end()};
    h.didascalia = std::string(d.didascalia);
    layout_hub::Costruisci(engine, root, h);
}

void ParametriGiocoSingolo::CollegaSchermata() {
    dropdownLunghezzaDellaSequenza = Trova("dropdownLunghezzaDellaSequenza");
    infoLunghezzaDellaSequenzaButton = Trova("infoLunghezzaDellaSequenzaButton");
}

void ParametriGiocoSingolo::Ripristina(const ParametriLetti& parametri) {
    RipristinaScelta(dropDownSuggerimento, parametri, "prompt");
    RipristinaConteggio(parametri);
    RipristinaScelta(dropdownLunghezzaDellaSequenza, parametri, "difficoltà");
}

// The game's name also picks the video, so a game called X needs X.mp4.
void ParametriGiocoSingolo::CambiaFiltriEdAnteprimaGioco() {
    const DescrizioneGiocoSingolo& d = Descrizione();
    CollegaInformazione(infoSuggerimentiButton, "infoSuggerimentiButton", std::string(kTitoloInformazioni),
                        std::string(d.suggerimenti));
    CollegaInformazione(infoLunghezzaDellaSequenzaButton, "infoLunghezzaDellaSequenzaButton",
                        std::string(kTitoloInformazioni), std::string(d.livello));
    CollegaInformazione(istruzioniButton, "istruzioniButton", std::string(kTitoloIstruzioni),
                        std::string(d.istruzioni));
    ImpostaVideo(std::string(d.gioco) + ".mp4");
}

// Both choices travel as positions written as text, not as labels, so reordering a list changes
// what an earlier value means. The exercise count is passed on exactly as the field shows it.
std::vector<ChiaveParametro> ParametriGiocoSingolo::ChiaviConsegna() {
    return {{"difficoltà", std::to_string(ui::IndiceScelta(dropdownLunghezzaDellaSequenza))},
            {"prompt", std::to_string(ui::IndiceScelta(dropDownSuggerimento))},
            {"quantità", ui::TestoCampo(valoreNumeroDiEsercizi)},
            {"valueDropDownGiocoScelto", std::string(Descrizione().gioco)}};
}

} // namespace nubio
