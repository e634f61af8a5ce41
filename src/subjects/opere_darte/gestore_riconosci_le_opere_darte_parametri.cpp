/*
 * Describes the artworks exercise's parameter screen as a table of rows and adds what rows can't
 * express. The shared description feeds both the layout built in Costruisci and the base class,
 * which works from it by control name. Once the screen is linked, the controls are looked up by
 * those names. A class change then resets the epochs, a restore re-bounds the works counter, and a
 * start passes through a check for three epochs before the base gathers the values.
 */
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte_parametri.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/esercizio/layout_parametri.h"
#include "shell/widgets/disegno.h"
#include "shell/widgets/ui.h"
#include "subjects/opere_darte/gestore_riconosci_le_opere_darte.h"
#include "subjects/opere_darte/regole_opere_darte.h"

namespace nubio {

namespace {

using G = GestoreRiconosciLeOpereDarteParametri;

// The name strings are the links of the screen: consegna, ripristino, DopoCollegamento and
// DopoCambio refer to the same names, so renaming a control here means renaming it there too.
DescrizioneSchermata Costruita() {
    using L = ChiaveSchermata::Lettura;
    DescrizioneSchermata d;
    d.titolo = "Opere d'arte";
    d.scenaGioco = "RiconosciLeOpereDarte";
    d.scenaMenu = "DisciplineScolastiche";
    d.video = "RiconosciLeOpereDarte.mp4";
    d.immagineGioco = std::string(GestoreRiconosciLeOpereDarte::kCartella) + "Anteprima";
    d.nomeGioco = "Riconosci le opere d'arte";
    d.righe.push_back(righe_schermata::Suggerimenti(std::string(G::kTestoSuggerimenti)));
    d.righe.push_back(righe_schermata::Scelta("Classe", "dropDownClasse", {"I", "II", "III"}));
    RigaSchermata epoche;
    epoche.tipo = RigaSchermata::Tipo::Campo;
    // Starts at "Epoca (3/3)" because the field below already holds three names.
    epoche.etichetta = opere_darte::TestoConteggio(3);
    epoche.nomeEtichetta = "etichettaEpoca";
    epoche.nome = "buttonEpoca";
    epoche.valore = std::string(G::kEpocheIniziali);
    epoche.popup = "popupEpoca";
    ConfigurazioneSceltaMultipla c;
    c.titolo = "Scegli tre epoche artistiche";
    c.pannelli = opere_darte::Pannelli();
    c.nomeConteggio = "etichettaEpoca";
    c.conteggio = &opere_darte::TestoConteggio;
    // Every panel of Pannelli() opens with Etrusca, Greca, Mesopotamica, so marking the first
    // group agrees with kEpocheIniziali whichever class is showing.
    c.iniziali = ConfigurazioneSceltaMultipla::Iniziali::PrimoGruppo;
    epoche.sceltaMultipla = c;
    d.righe.push_back(std::move(epoche));
    RigaSchermata opere;
    opere.tipo = RigaSchermata::Tipo::Contatore;
    opere.etichetta = "Numero di opere";
    opere.nome = "valoreNumeroDiOpere";
    opere.nomeGruppo = "numeroDiOpere";
    opere.cifre = 2;
    opere.limiti = G::kLimitiOpere;
    opere.valore = std::string(G::kOpereIniziali);
    d.righe.push_back(std::move(opere));
    // The epochs travel as the button's visible label, the names joined by ", ", which is the form
    // LeggiEpoche splits; changing the label's format would break that reading.
    d.consegna = {{"prompt", "dropDownSuggerimento", L::Indice},
                  {"epoca", "buttonEpoca", L::Etichetta},
                  {"opere", "valoreNumeroDiOpere", L::Testo},
                  {"classe", "dropDownClasse", L::Indice}};
    // The class stands before the epochs: CambiaClasse overwrites the epoch button with the
    // initial three, so a class change handled after the epochs came back would replace them.
    d.ripristino = {"prompt", "classe", "opere", "epoca"};
    return d;
}

} // namespace

const DescrizioneSchermata& G::Schermata() {
    // Built on the first call and kept, so the returned reference stays valid and the layout and
    // Descrizione() read one object.
    static const DescrizioneSchermata d = Costruita();
    return d;
}

void G::Costruisci(Engine& engine, Object& root) {
    // The layout has to exist before the preview card can be searched for below.
    CostruisciSchermata(engine, root, Schermata());
    // The instructions beside the preview card's title; a picture of the exercise behind the video.
    if (Object* anteprima = root.find_descendant("Anteprima")) {
        Object* istruzioni = layout_parametri::BottoneInfo(*anteprima, "istruzioniButton", 0);
        istruzioni->rect() = disegno::Riquadro(740 - 72 - 30, 600, 72, 72);
    }
    engine.create_object("GestoreRiconosciLeOpereDarteParametri", &root)
        ->add<GestoreRiconosciLeOpereDarteParametri>();
}

void G::DopoCollegamento() {
    buttonEpoca = Controllo("buttonEpoca");
    dropDownClasse = Controllo("dropDownClasse");
    valoreNumeroDiOpere = Controllo("valoreNumeroDiOpere");
    // Without a multi-select on the button the popup stays null; the other pointers are tested
    // before use further down as well.
    popupEpoca = Scelta("buttonEpoca") ? Scelta("buttonEpoca")->Popup() : nullptr;
}

void G::CambiaFiltriEdAnteprimaGioco() {
    GestoreSchermataParametri::CambiaFiltriEdAnteprimaGioco();
    CollegaInformazione(Trova("istruzioniButton"), "istruzioniButton", std::string(kTitoloIstruzioni),
                        std::string(kTestoIstruzioni));
}

// Marks, button text and count label are three separate copies of the choice, so all are rewritten
// together. The marks return to the first group, which each panel contains, and only then does the
// panel of the new class appear.
void G::CambiaClasse() {
    SceltaMultipla* s = Scelta("buttonEpoca");
    if (!s)
        return;
    s->SelezionaPrimoGruppo();
    // Written without change notices, since this is a consequence of the class change and not a
    // choice of its own.
    ImpostaSenzaAvvisi("buttonEpoca", std::string(kEpocheIniziali));
    s->MostraPannello(ui::IndiceScelta(dropDownClasse));
    ui::ScriviTesto(Trova("etichettaEpoca"), opere_darte::TestoConteggio(3));
}

void G::DopoCambio(std::string_view nome) {
    if (nome == "dropDownClasse")
        CambiaClasse();
}

void G::DopoRipristino(const ParametriLetti&) {
    // The works field within its bounds, both buttons matching it.
    contatore::Esito e = contatore::Ripristino(kLimitiOpere, ui::TestoCampo(valoreNumeroDiOpere));
    // The corrected text replaces what was restored, again without raising a change.
    ImpostaSenzaAvvisi("valoreNumeroDiOpere", e.testo);
    Object* gruppo = valoreNumeroDiOpere ? valoreNumeroDiOpere->parent() : nullptr;
    // Each button state is optional: an empty one leaves that button as it was. The buttons are
    // looked up as siblings of the value field, inside its parent group.
    if (e.più)
        ui::Interagibile(gruppo ? gruppo->find_child("Più") : nullptr, *e.più);
    if (e.meno)
        ui::Interagibile(gruppo ? gruppo->find_child("Meno") : nullptr, *e.meno);
}

// Gives the base's hand-over only when the label splits into three pieces. With "Greca, Romana"
// there are two, so the warning popup starts and the returned list is empty.
std::vector<ChiaveParametro> G::Consegna() {
    if (!opere_darte::TreEpoche(ui::LeggiTesto(buttonEpoca ? buttonEpoca->find_child("Text") : nullptr))) {
        start_sequence(ApriPopup(std::string(kTitoloAttenzione), std::string(kTestoTreEpoche)), "ApriPopup");
        return {};
    }
    return GestoreSchermataParametri::Consegna();
}

} // namespace nubio
