/*
 * Turns the short description of one game into the full row-based screen description, which serves
 * both the building of the layout and the running controller. Both go through
 * SchermataGiocoSingolo, so the control names the controller looks up are the ones the layout was
 * given.
 */
#include "shell/esercizio/parametri_gioco_singolo.h"

namespace nubio {

DescrizioneSchermata SchermataGiocoSingolo(const DescrizioneGiocoSingolo& g) {
    using L = ChiaveSchermata::Lettura;
    DescrizioneSchermata d;
    d.titolo = std::string(g.titolo);
    d.scenaGioco = std::string(g.gioco);
    d.gioco = std::string(g.gioco);
    d.video = std::string(g.gioco) + ".mp4";
    d.righe.push_back(righe_schermata::Gioco(std::string(g.gioco), std::string(g.istruzioni)));
    RigaSchermata livello = righe_schermata::Scelta(
        std::string(g.didascalia), "dropdownLunghezzaDellaSequenza", {g.livelli.begin(), g.livelli.end()},
        "infoLunghezzaDellaSequenzaButton", std::string(g.livello));
    livello.nomeEtichetta = "didascaliaLunghezzaDellaSequenza";
    d.righe.push_back(std::move(livello));
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(g.suggerimenti)));
    d.righe.push_back(righe_schermata::NumeroDiEsercizi("10"));
    // The second entry names the control a value is read from, so it must match the row's control
    // name; the fixed entry has no control and carries its value itself.
    d.consegna = {{"difficoltà", "dropdownLunghezzaDellaSequenza", L::Indice},
                  {"prompt", "dropDownSuggerimento", L::Indice},
                  {"quantità", "valoreNumeroDiEsercizi", L::Testo},
                  {"valueDropDownGiocoScelto", "", L::Fisso, std::string(g.gioco)}};
    d.ripristino = {"prompt", "quantità", "difficoltà"};
    return d;
}

void ParametriGiocoSingolo::CostruisciLayout(Engine& engine, Object& root, const DescrizioneGiocoSingolo& d) {
    CostruisciSchermata(engine, root, SchermataGiocoSingolo(d));
}

const DescrizioneSchermata& ParametriGiocoSingolo::Descrizione() const {
    // Built on first use, since DescrizioneGioco is pure virtual here and cannot be called from
    // this class's constructor. Keeping the result also gives the returned reference something
    // lasting to point to.
    if (!schermata_)
        schermata_ = SchermataGiocoSingolo(DescrizioneGioco());
    return *schermata_;
}

void ParametriGiocoSingolo::DopoCollegamento() {
    dropdownLunghezzaDellaSequenza = Controllo("dropdownLunghezzaDellaSequenza");
    infoLunghezzaDellaSequenzaButton = Trova("infoLunghezzaDellaSequenzaButton");
}

} // namespace nubio
