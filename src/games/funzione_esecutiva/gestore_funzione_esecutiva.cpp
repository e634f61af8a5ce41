/*
 * Fills the hub from the menu's last tab and turns the chosen game into levels, texts, a preview
 * and the values handed to its scene. Costruisci lays out the screen, CollegaSchermata finds its
 * controls by object name and fills the game list, and a change in that list runs
 * CambiaFiltriEdAnteprimaGioco. Choices travel as dropdown indices: the keys ChiaviConsegna writes
 * for them are the ones Ripristina reads, so the two must stay in step.
 */
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "games/funzione_esecutiva/regole_funzione_esecutiva.h"
#include "shell/esercizio/layout_hub.h"
#include "shell/menu/gestore_abilita_strumentali.h"
#include "shell/widgets/ui.h"

#include <utility>

namespace nubio {

std::optional<std::string> GestoreFunzioneEsecutiva::risultati;

ConfigurazioneProve GestoreFunzioneEsecutiva::ConfigurazioneGioco(std::string parolaGioco) {
    ConfigurazioneProve c;
    c.parolaGioco = std::move(parolaGioco);
    c.scenaParametri = "FunzioneEsecutiva";
    // Points at the static member, which outlives any one hub object, so a game can write its
    // summary while this screen does not exist.
    c.risultati = &risultati;
    return c;
}

void GestoreFunzioneEsecutiva::Costruisci(Engine& engine, Object& root) {
    layout_hub::Hub h;
    h.nomeTitolo = "titoloFunzioneEsecutiva";
    h.titolo = "Funzioni esecutive";
    h.sceltaGioco = true;
    // Starting options only; CambiaFiltriEdAnteprimaGioco replaces them with the levels of the
    // chosen game.
    h.livelli = {"2", "3", "4", "6"};
    h.didascalia = "Lunghezza della sequenza";
    layout_hub::Costruisci(engine, root, h);
    engine.create_object("GestoreFunzioneEsecutiva", &root)->add<GestoreFunzioneEsecutiva>();
}

void GestoreFunzioneEsecutiva::CollegaSchermata() {
    titoloFunzioneEsecutiva = Trova("titoloFunzioneEsecutiva");
    dropDownListaGiochi = Trova("dropDownListaGiochi");
    dropdownLunghezzaDellaSequenza = Trova("dropdownLunghezzaDellaSequenza");
    didascaliaLunghezzaDellaSequenza = Trova("didascaliaLunghezzaDellaSequenza");
    infoLunghezzaDellaSequenzaButton = Trova("infoLunghezzaDellaSequenzaButton");
    Dropdown* giochi = ui::Scelta(dropDownListaGiochi);
    if (giochi)
        giochi->on_value_changed.add([this](int) { CambiaFiltriEdAnteprimaGioco(); });

    // The menu's last tab chooses the family: its value is the title and its two games the list.
    const std::optional<std::string>& tab = GestoreAbilitàStrumentali::ultimoPannelloScelto;
    std::vector<std::string> nomi;
    for (std::string_view g : funzione_esecutiva::GiochiDellaFamiglia(tab))
        nomi.emplace_back(g);
    if (nomi.empty()) {
        // Opened by hand, not from the menu's working-memory or attention button: nothing to start.
        log_warning("FunzioneEsecutiva: no game family for the menu's last tab '" + tab.value_or("") + "'");
        ui::Interagibile(iniziaButton, false);
    } else {
        // Dereferencing the tab relies on GiochiDellaFamiglia giving games only for a tab that
        // holds a value.
        ui::ScriviTesto(titoloFunzioneEsecutiva, *tab);
    }
    if (giochi) {
        giochi->set_options(nomi);
        giochi->refresh_shown_value();
    }
}

void GestoreFunzioneEsecutiva::Ripristina(const ParametriLetti& parametri) {
    RipristinaScelta(dropDownSuggerimento, parametri, "prompt");
    RipristinaConteggio(parametri);
    // Choosing the game refills its levels, as a change by hand does.
    RipristinaScelta(dropDownListaGiochi, parametri, "valueDropDownGiocoScelto");
    // Must follow the game's choice, because the refill replaces the options this index points
    // into: index 2 among 2, 3, 4, 6 means length 4.
    RipristinaScelta(dropdownLunghezzaDellaSequenza, parametri, "difficoltà");
}

void GestoreFunzioneEsecutiva::CambiaFiltriEdAnteprimaGioco() {
    // Old handlers go before the lookup, so the buttons do not keep another game's texts even when
    // no game is found and the method returns early.
    for (Object* b : {infoSuggerimentiButton, infoLunghezzaDellaSequenzaButton, istruzioniButton})
        ui::TogliTocchi(b);
    // The game is looked up by its shown text, not its index, since the same index means different
    // games in the two families.
    const funzione_esecutiva::Gioco* gioco =
        funzione_esecutiva::GiocoDi(ui::TestoScelta(dropDownListaGiochi));
    if (!gioco)
        return;
    // The level index stays as it is: level 2 of one game becomes level 2 of the other.
    if (Dropdown* livelli = ui::Scelta(dropdownLunghezzaDellaSequenza)) {
        livelli->set_options({gioco->livelli.begin(), gioco->livelli.end()});
        livelli->refresh_shown_value();
    }
    ui::ScriviTesto(didascaliaLunghezzaDellaSequenza, std::string(gioco->didascalia));
    CollegaInformazione(infoSuggerimentiButton, "infoSuggerimentiButton", std::string(kTitoloInformazioni),
                        std::string(gioco->suggerimenti));
    CollegaInformazione(infoLunghezzaDellaSequenzaButton, "infoLunghezzaDellaSequenzaButton",
                        std::string(kTitoloInformazioni), std::string(gioco->livello));
    CollegaInformazione(istruzioniButton, "istruzioniButton", std::string(kTitoloIstruzioni),
                        std::string(gioco->istruzioni));
    // The game's name selects both the preview and the video file, so renaming a game means
    // renaming these too.
    layout_hub::MostraGioco(engine().scene_root(), std::string(gioco->nome));
    ImpostaVideo(std::string(gioco->nome) + ".mp4");
}

// Choices are sent as zero-based indices in text form: the second game at its third level gives
// "1" for the game and "2" for "difficoltà", while "quantità" is the field's own text.
std::vector<ChiaveParametro> GestoreFunzioneEsecutiva::ChiaviConsegna() {
    return {{"difficoltà", std::to_string(ui::IndiceScelta(dropdownLunghezzaDellaSequenza))},
            {"prompt", std::to_string(ui::IndiceScelta(dropDownSuggerimento))},
            {"quantità", ui::TestoCampo(valoreNumeroDiEsercizi)},
            {"valueDropDownGiocoScelto", std::to_string(ui::IndiceScelta(dropDownListaGiochi))}};
}

// The option's text doubles as the scene name, so the names in the list must match the scenes'
// names exactly.
std::string GestoreFunzioneEsecutiva::ScenaGioco() {
    return ui::TestoScelta(dropDownListaGiochi);
}

} // namespace nubio
