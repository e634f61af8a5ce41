// The challenge set-up: each team's questions as cards, the count, the swap, the redraw, the help level.

#include "sheets/sfida/gestore_schede_didattiche_sfida.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "sheets/sfida/regole_file_sfida.h"
#include "shell/esercizio/pannelli.h"
#include "shell/esercizio/stepper_tenuto.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace regole = regole_impostazione_sfida;

// Finds each object by name across the whole engine. ScurisciSfondo and bottoni keep a component
// rather than the object, so they are null when either the object or its component is absent; the
// other fields hold whatever the lookup gave.
void GestoreSchedeDidatticheSfida::TrovaOggetti() {
    auto trova = [this](std::string_view nome) { return engine().find_any(nome); };
    titoloScheda = trova("titoloScheda");
    numeroDiDomandeMeno = trova("Meno");
    numeroDiDomandePiù = trova("Più");
    ValoreNumeroDiDomande = trova("ValoreNumeroDiDomande");
    contenitoreDomande = trova("contenitoreDomande");
    contenutoRosso = trova("contenutoRosso");
    contenutoAzzurro = trova("contenutoAzzurro");
    cartaDomanda = trova("CartaDomanda");
    dropdownAiuti = trova("dropdownAiuti");
    infoAiutiButton = trova("infoAiutiButton");
    PopUp = trova("PopUp");
    rigeneraButton = trova("rigeneraButton");
    iniziaButton = trova("iniziaButton");
    indietroButton = trova("indietroButton");
    caricamento = trova("caricamento");
    Object* velo = trova("ScurisciSfondo");
    ScurisciSfondo = velo ? velo->get<Scurisci>() : nullptr;
    Object* b = trova("bottoni");
    bottoni = b ? b->get<AudioSource>() : nullptr;
}

void GestoreSchedeDidatticheSfida::Click() {
    ui::Suona(bottoni ? bottoni->object() : nullptr);
}

// Runs in a fixed order: the lookups, then the file's parse, then the bounds taken from its
// question count, then the draw or restore that needs those bounds, then the cards, and last the
// handlers.
void GestoreSchedeDidatticheSfida::start() {
    TrovaOggetti();
    // The stored level is clamped to the dropdown's three options, 0 to 2, and shown before the
    // listener is added, so the listener hears only later changes. It captures nothing, as aiuti
    // is static and outlives this object.
    ui::ScegliIndice(dropdownAiuti, std::clamp(aiuti, 0, 2));
    if (Dropdown* d = ui::Scelta(dropdownAiuti))
        d->on_value_changed.add([](int v) { aiuti = v; });

    // With no file chosen an empty resource is parsed instead, and the page goes on with whatever
    // questions that yields.
    const RisorsaTesto file = GestoreDisciplineScolasticheSfida::csvSelezionato.value_or(RisorsaTesto{});
    if (!GestoreDisciplineScolasticheSfida::csvSelezionato)
        log_warning("SchedeDidatticheSfida: no question file was chosen");
    const file_sfida::FileSfida letto = file_sfida::Leggi(file.nome, file.testo);
    istruzioni = letto.rigaIstruzioni;
    for (const std::string& s : letto.scartate)
        log_warning("SchedeDidatticheSfida: " + s);
    // Questions are kept as text lines, not structs, because the rules draw, swap and compare
    // lines by the id before the first '|'.
    domande.clear();
    for (const file_sfida::Domanda& d : letto.domande)
        domande.push_back(file_sfida::Riga(d));

    // The larger team sets the lower bound: teams of 4 and 6 with a file of 30 questions give a
    // count from 6 to 30.
    const int maggiore = static_cast<int>(
        std::max(StatoApp::listaStudentiSquadraRossa.size(), StatoApp::listaStudentiSquadraAzzurra.size()));
    limiti = regole::Limiti(maggiore, static_cast<int>(domande.size()));
    // domandeRossa is static: the menu empties it when a file is picked, and Aggiorna fills it.
    // Empty therefore means a fresh file, and filled means the page is coming back to lists it
    // already had.
    if (domandeRossa.empty()) {
        valoreNumeroDiDomande = limiti.minimo;
        auto rng = new_random_generator();
        // Each team draws from its own copy of the full file, so the same question can appear in
        // both lists but is not taken twice from one pool.
        rossa = regole::Estrai(domande, valoreNumeroDiDomande, *rng);
        azzurra = regole::Estrai(domande, valoreNumeroDiDomande, *rng);
        ui::Interagibile(numeroDiDomandeMeno, false);
        // A fresh draw sits at the minimum, so "Meno" is off, and "Più" is on only when the bounds
        // leave room above it.
        ui::Interagibile(numeroDiDomandePiù, valoreNumeroDiDomande < limiti.massimo);
    } else {
        rossa = regole::Ripristina(domande, domandeRossa);
        azzurra = regole::Ripristina(domande, domandeAzzurra);
        // The count is not stored apart from the lists: red's length stands for both teams, since
        // draws and resizes pass the same count to each.
        valoreNumeroDiDomande = static_cast<int>(domandeRossa.size());
        ui::Interagibile(numeroDiDomandeMeno, true);
        ui::Interagibile(numeroDiDomandePiù, valoreNumeroDiDomande < limiti.massimo);
    }
    Aggiorna();

    if (InputField* campo = ui::Campo(ValoreNumeroDiDomande)) {
        // Written without notification so that showing the count is not taken for an edit by the
        // player.
        campo->set_text_without_notify(std::to_string(valoreNumeroDiDomande));
        campo->on_end_edit.add([this](const std::string&) { AggiornaNumeroDaInputField(); });
    }
    ui::ScriviTestoSemplice(titoloScheda, file.nome);
    ui::ScriviTestoSemplice(engine().find_any("testoLimiti"), "Da " + std::to_string(limiti.minimo) + " a " +
                                                                  std::to_string(limiti.massimo) +
                                                                  " domande");
    if (Object* sotto = engine().find_any("Sottotitolo"))
        ui::ScriviTestoSemplice(sotto, letto.titolo);
    stepper_ = object()->add<StepperTenuto>();
    // The stepper gets back CambiaNumeroDiDomande's result, the flag that tells whether the count
    // met a limit.
    stepper_->Collega(numeroDiDomandePiù, numeroDiDomandeMeno, 1, 10,
                      [this](int passo) { return CambiaNumeroDiDomande(passo); });
    ui::SuTocco(indietroButton, "indietroButton", [this] { start_sequence(indietro(), "indietro"); });
    ui::SuTocco(iniziaButton, "iniziaButton", [this] { start_sequence(IniziaSfida(), "IniziaSfida"); });
    ui::SuTocco(rigeneraButton, "rigeneraButton", [this] { rigeneraLista(); });
    ui::SuTocco(infoAiutiButton, "infoAiutiButton", [this] {
        Click();
        start_sequence(ApriPopup(std::string(kTitoloInformazioni), std::string(kTestoInformazioni)),
                       "ApriPopup");
    });
    // The close button is found by position, as the second child of the popup's first child, so
    // reordering those children would wire the wrong object.
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "Chiudi",
                [this] { start_sequence(WaitChiudi(), "WaitChiudi"); });
}

// Works out the new count from the field's current text rather than from valoreNumeroDiDomande,
// writes the corrected text back and resizes both lists. The sign of the change is not in
// quantità: it comes from the source, which is the typed field or the button that is selected.
bool GestoreSchedeDidatticheSfida::CambiaNumeroDiDomande(int quantità, bool daCampo) {
    Click();
    // The selected object's name is all that tells "Più" from "Meno" here, so the layout's names
    // must stay as they are.
    Object* sel = engine().events().selected();
    const contatore::Sorgente sorgente =
        daCampo || quantità == 0 ? contatore::Sorgente::Campo : contatore::SorgenteDi(sel ? sel->name() : "");
    // The typed path passes 0, which is raised to 1 so that the step is at least one.
    const contatore::Esito e =
        contatore::Passo(limiti, sorgente, ui::TestoCampo(ValoreNumeroDiDomande), std::max(1, quantità));
    if (InputField* campo = ui::Campo(ValoreNumeroDiDomande))
        campo->set_text_without_notify(e.testo);
    // An empty optional means no change: that button keeps its present state.
    if (e.più)
        ui::Interagibile(numeroDiDomandePiù, *e.più);
    if (e.meno)
        ui::Interagibile(numeroDiDomandeMeno, *e.meno);
    // Read back from the corrected text, so the number, the field and the lists agree.
    valoreNumeroDiDomande = static_cast<int>(contatore::Valore(e.testo, limiti));
    aggiornaLista();
    return e.limite;
}

// An emptied field is filled with "1" first, so that the counter has a number to work from; the 0
// and true then mark the change as typed.
void GestoreSchedeDidatticheSfida::AggiornaNumeroDaInputField() {
    if (ui::TestoCampo(ValoreNumeroDiDomande).empty())
        if (InputField* campo = ui::Campo(ValoreNumeroDiDomande))
            campo->set_text_without_notify("1");
    CambiaNumeroDiDomande(0, true);
}

// Resizes the lists instead of redrawing them: going from 8 to 10 keeps the eight questions and
// adds two, and going back down removes from the end.
void GestoreSchedeDidatticheSfida::aggiornaLista() {
    auto rng = new_random_generator();
    regole::Adatta(rossa, valoreNumeroDiDomande, *rng);
    regole::Adatta(azzurra, valoreNumeroDiDomande, *rng);
    Aggiorna();
}

// Draws both lists again from the whole file at the same count, so questions shown a moment ago
// may return.
void GestoreSchedeDidatticheSfida::rigeneraLista() {
    Click();
    auto rng = new_random_generator();
    rossa = regole::Estrai(domande, valoreNumeroDiDomande, *rng);
    azzurra = regole::Estrai(domande, valoreNumeroDiDomande, *rng);
    Aggiorna();
}

// The id is taken by value on purpose: Aggiorna removes the card's tap handler, whose closure
// holds the original string, while this call is still running.
void GestoreSchedeDidatticheSfida::cambiaDomandaRossa(std::string idDomanda) {
    Click();
    auto rng = new_random_generator();
    // A refused swap leaves the list as it was, so the cards need no refresh.
    if (regole::Scambia(rossa, idDomanda, *rng))
        Aggiorna();
}

void GestoreSchedeDidatticheSfida::cambiaDomandaAzzurra(std::string idDomanda) {
    Click();
    auto rng = new_random_generator();
    if (regole::Scambia(azzurra, idDomanda, *rng))
        Aggiorna();
}

// Must follow each change to rossa or azzurra. It copies the lists to the static ones, which
// outlive this page and which start and IniziaSfida read, then brings the cards in line.
void GestoreSchedeDidatticheSfida::Aggiorna() {
    domandeRossa = rossa.lista;
    domandeAzzurra = azzurra.lista;
    Sincronizza(contenutoRosso, rossa, true);
    Sincronizza(contenutoAzzurro, azzurra, false);
}

void GestoreSchedeDidatticheSfida::Sincronizza(Object* contenuto, const regole::Squadra& squadra,
                                               bool diRossa) {
    if (!contenuto || !cartaDomanda)
        return;
    // A destroyed card can still be among the children while its removal is pending. Counting it
    // would leave the column short after a quick second change.
    std::vector<Object*> carte;
    for (std::size_t i = 0; i < contenuto->child_count(); ++i)
        if (!contenuto->child(i)->destroy_pending())
            carte.push_back(contenuto->child(i));
    // Card i shows line i: the cards past the list go from the end, new ones join at the end.
    while (carte.size() > squadra.lista.size()) {
        engine().destroy(carte.back());
        carte.pop_back();
    }
    const Color colore = diRossa ? file_sfida::kColoreRossi : file_sfida::kColoreAzzurri;
    // Only missing cards are created; the ones kept are reused and rewritten below, so a change of
    // count does not rebuild the column.
    while (carte.size() < squadra.lista.size()) {
        Object* c = engine().instantiate(*cartaDomanda, contenuto);
        c->set_as_last_sibling();
        c->transform().scale = {1, 1, 1};
        c->set_active(true);
        if (Image* img = c->get<Image>())
            img->color = colore;
        carte.push_back(c);
    }
    // A swap needs a question outside the team's list.
    const bool scambiabile = !squadra.pool.empty();
    for (std::size_t i = 0; i < carte.size(); ++i) {
        const std::string id = regole::Id(squadra.lista[i]);
        carte[i]->set_name((diRossa ? "Rossa" : "Azzurra") + std::to_string(i + 1));
        ui::ScriviTesto(ui::Figlio(carte[i], 0), regole::TestoCarta(squadra.lista[i]));
        // A reused card still has the handler for its former question. Without this removal a
        // press would run both, the old one with an id that may have left the list.
        ui::TogliTocchi(carte[i]);
        // The handler holds the question's id, not its position, and Scambia looks the line up
        // again when the card is pressed.
        ui::SuTocco(carte[i], "CartaDomanda", [this, id, diRossa] {
            if (diRossa)
                cambiaDomandaRossa(id);
            else
                cambiaDomandaAzzurra(id);
        });
        ui::Interagibile(carte[i], scambiabile);
    }
    // Cards grow with their text, so the column is laid out again once all texts are written.
    engine().rebuild_layout(contenuto);
}

Task GestoreSchedeDidatticheSfida::ApriPopup(std::string titolo, std::string testo) {
    return pannelli::ApriMessaggio(PopUp, ScurisciSfondo, std::move(titolo), std::move(testo),
                                   TextAlign::Center);
}

Task GestoreSchedeDidatticheSfida::WaitChiudi() {
    Click();
    return pannelli::ChiudiPrimo(&engine().events(), {PopUp}, ScurisciSfondo);
}

Task GestoreSchedeDidatticheSfida::IniziaSfida() {
    // A second tap while the game loads starts nothing more.
    if (avvioInCorso_)
        co_return;
    // Set before the first wait, so a tap during that wait already meets the guard.
    avvioInCorso_ = true;
    // Uses the real length of the list, which is below the requested count when the pool ran out.
    valoreNumeroDiDomande = static_cast<int>(domandeRossa.size());
    co_await wait_seconds(ui::kAttesaBreve);
    auto caricamentoScena = engine().load_scene_async("SchedaSfida");
    // Without the game's scene the engine logs it and nothing changes: the set-up stays usable.
    MostraCaricamento(caricamento, caricamentoScena != nullptr);
    // Stays true while the scene loads; a null result clears it, so the start button works again.
    avvioInCorso_ = caricamentoScena != nullptr;
}

// Leaves the static lists filled; the menu's ScegliFile empties them before this page opens again.
Task GestoreSchedeDidatticheSfida::indietro() {
    Click();
    co_await wait_seconds(ui::kAttesaBreve);
    engine().load_scene("DisciplineScolasticheSfida");
}

} // namespace nubio
