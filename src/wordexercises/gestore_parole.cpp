// The shell of the word exercises' set-up: wiring, panel flow, Escape, popups, toast, hidden exit.

#include "wordexercises/gestore_parole.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/stato_app.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

constexpr std::string_view kTestoListaVuota = "La lista non ha elementi al suo interno.";

// Accepts a missing object, so callers can pass ScurisciSfondo without testing it first.
Scurisci* Velo(Object* o) {
    return o ? o->get<Scurisci>() : nullptr;
}

} // namespace

// The initialisers read v and not the member varianti, so they do not depend on the order in which
// the members are declared. The range and both structure sets take the same sillabeMassime, which
// keeps them in step.
GestoreParole::GestoreParole(const VariantiParole& v)
    : varianti(v), intervallo(1, v.sillabeMassime, {1, 3}), struttureParole(v.sillabeMassime),
      struttureNonParole(v.sillabeMassime) {}

GestoreParole::~GestoreParole() = default;

bool GestoreParole::Mostrato(Object* o) const {
    return ui::Mostrato(o);
}

// Either helper may still be null, which counts as idle. LeggiEscape uses this to ignore Escape
// while a job is under way.
bool GestoreParole::LavoroInCorso() const {
    return (attesa && attesa->InCorso()) || (liste && liste->InCorso());
}

void GestoreParole::ScriviPopUp(const std::string& titolo, const std::string& frase, TextAlign allineamento) {
    pannelli::ScriviMessaggio(PopUp, titolo, frase, allineamento);
}

// The order matters: the objects are looked up before anything uses them, attesa needs caricamento
// from that lookup, and Collega attaches its handlers to the objects found.
void GestoreParole::start() {
    engine().set_target_frame_rate(60);
    eventi = &engine().events();
    rnd_ = new_random_generator();
    // The draw function below keeps this raw pointer, so rnd_ must not be replaced or released
    // while costruttore can still draw.
    RandomGenerator* g = rnd_.get();
    // The tables are handed over by reference, so the builder's shuffles reorder the rows held by
    // StatoApp itself. For n = 4 the draw is asked for 0 to 3.
    costruttore =
        std::make_unique<CostruttoreLista>(StatoApp::tabella.GetRowList(), StatoApp::sillaba.GetRowList(),
                                           [g](int n) { return static_cast<int>(g->uniform_int(0, n - 1)); });
    TrovaRiferimenti();
    attesa = object()->add<AttesaLavoro>();
    attesa->caricamento = caricamento;
    Collega();
    DisegnaIntervallo();
    // The scene may open on the saved lists or directly on the filters, so the subtitle follows
    // the panel that is showing.
    MostraSottotitolo(Mostrato(ScenaListePaziente) ? "Liste salvate" : "Crea la lista");
    // The scene opens on words: their rows and their structure choosers, laid out for the starting range.
    MostraRigheFiltro(Contenuto());
    LayoutSceltori(struttureParole, Da(), A());
    LayoutSceltori(struttureNonParole, Da(), A());
    DisegnaStrutture(campoStrutturaOrtografica, struttureParole);
    DisegnaStrutture(strutturaOrtograficaNonParole, struttureNonParole);
    CaricaDatabase();
    CollegaListe();
}

void GestoreParole::on_destroy() {
    // A panel sequence stopped half way must not leave the next scene without input.
    if (eventi)
        eventi->set_input_blocked(false);
}

// The search starts at the parent of the controller's object and goes by name, so renaming a scene
// object breaks its link here. Without a canvas every lookup gives null.
void GestoreParole::TrovaRiferimenti() {
    Object* canvas = object()->parent();
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    ScenaListePaziente = trova("ScenaListePaziente");
    ScenaFiltri = trova("ScenaFiltri");
    ScenaImpostazioni = trova("ScenaImpostazioni");
    // A variant without this panel keeps the pointer null even if the scene has an object of that
    // name.
    ScenaStile = varianti.pannelloStile ? trova("ScenaStile") : nullptr;
    pannelloGioco = trova(varianti.pannelloGioco);
    ButtonAvanti = trova("ButtonAvanti");
    Indietro = trova("Indietro");
    Sottotitolo = trova("Sottotitolo");
    PopUp = trova("PopUp");
    PopUpStrutturaSillabicaDoppie = trova("PopUpStrutturaSillabicaDoppie");
    PopUpNSillaba = trova("PopUpNSillaba");
    PopUpSillaba = trova("PopUpSillaba");
    PopUpNonParole = trova("PopUpNonParole");
    PopUpSalvaLista = trova("PopUpSalvaLista");
    PopUpEliminaLista = trova("PopUpEliminaLista");
    popUpGesture = trova("popUpGesture");
    popUpRiprova = trova("popUpRiprova");
    ScurisciSfondo = trova("ScurisciSfondo");
    Toast = trova("Toast");
    caricamento = trova("caricamento");
    buttonInfoGesture = trova("buttonInfoGesture");
    contenutoDellaLista = trova("contenutoDellaLista");
    numeroDiParole = trova("numeroDiParole");
    numeroDiCoppieMinime = trova("numeroDiCoppieMinime");
    numeroDiSillabe = trova("numeroDiSillabe");
    numeroDiNonParole = trova("numeroDiNonParole");
    campoClasseGrammaticale = trova("campoClasseGrammaticale");
    // This filter and the next two stay null when the variant lacks them, and the dropdown wiring
    // in Collega skips null entries.
    campoFrequenza = varianti.filtroFrequenza ? trova("campoFrequenza") : nullptr;
    campoSillabaAccentata = varianti.filtroAccentoTonico ? trova("campoSillabaAccentata") : nullptr;
    campoAccento = varianti.filtroAccento ? trova("campoAccento") : nullptr;
    campoInizialeDelleParole = trova("campoInizialeDelleParole");
    campoStrutturaOrtografica = trova("campoStrutturaOrtografica");
    strutturaOrtograficaSillaba = trova("strutturaOrtograficaSillaba");
    strutturaOrtograficaNonParole = trova("strutturaOrtograficaNonParole");
    campoDoppieFonemi = trova("campoDoppieFonemi");
    letteraDoppie = trova("letteraDoppie");
    fonemi = trova("fonemi");
    primoFonema = trova("primoFonema");
    secondoFonema = trova("secondoFonema");
    listaDiParole = trova("listaDiParole");
    contenitoreParole = trova("contenitoreParole");
    modelloRiga = trova("modelloRiga");
    scrollFiltri = trova("scrollFiltri");
    scrollParole = trova("scrollParole");
    // The scene names of these four buttons differ from the members. The names matter beyond the
    // lookup, because Collega passes them to CambiaNumeroDiSillabe.
    valoreDaMeno = trova("MenoDa");
    valoreDaPiù = trova("PiùDa");
    valoreAMeno = trova("MenoA");
    valoreAPiù = trova("PiùA");
    // The exit command is added to the controller's own object and takes its graphic and button
    // from there. Collega and update use uscita without a null test, so this must run before them.
    uscita = object()->add<ComandoNascosto>(ModoComandoNascosto::Esercizio());
    uscita->ScurisciSfondo = Velo(ScurisciSfondo);
    uscita->immagine = object()->get<Graphic>();
    uscita->pulsante = object()->get<Button>();
}

// Must run once per scene: every call adds further listeners, and a second one would make each
// click act twice.
void GestoreParole::Collega() {
    Object* canvas = object()->parent();
    // Plays the click sound and then runs the action. An object without a button is passed over,
    // so optional controls need no test at the call.
    auto clic = [this](Object* o, std::function<void()> azione) {
        if (Button* b = ui::Pulsante(o))
            b->on_click.add([this, azione = std::move(azione)] {
                PlayAudioButton();
                azione();
            });
    };
    // Stores the function that makes the sequence and not a Task, because each click needs a fresh
    // one. The name is what stop_sequences looks for later.
    auto sequenza = [this](std::function<Task()> crea, std::string nome = {}) {
        return [this, crea = std::move(crea), nome = std::move(nome)] { start_sequence(crea(), nome); };
    };
    // Every close and cancel button shares this one action. It does not say which popup was
    // pressed, because WaitChiudi works from the full list of popups.
    auto chiudi = sequenza([this] { return WaitChiudi(); }, "WaitChiudi");

    // Wired without clic, so this button makes no click sound. Whether the press counts is decided
    // in esci.
    if (Button* b = uscita->pulsante)
        b->on_click.add([this] { esci(); });
    clic(ButtonAvanti, [this] { CambiaScenaAvanti(); });
    clic(Indietro, [this] { CambiaScenaIndietro(); });
    // Shares the forward action: on the saved-lists panel CambiaScenaAvanti opens the filters.
    clic(canvas ? canvas->find_descendant("creaNuovaLista") : nullptr, [this] { CambiaScenaAvanti(); });
    clic(buttonInfoGesture, sequenza([this] { return ApriPopUpGesture(); }, "ApriPopUpGesture"));

    // The changed value is dropped by the handlers below and GeneraLista receives no argument, so
    // one action serves every filter control.
    auto genera = [this] { start_sequence(GeneraLista(), "GeneraLista"); };
    for (Object* menu : {campoClasseGrammaticale, campoFrequenza, campoSillabaAccentata, campoAccento})
        if (auto* d = menu ? menu->get<Dropdown>() : nullptr)
            d->on_value_changed.add([genera](int) { genera(); });
    if (auto* d = contenutoDellaLista ? contenutoDellaLista->get<Dropdown>() : nullptr)
        d->on_value_changed.add([this](int) { AdattaContenutoDellaLista(); });
    if (InputField* f = ui::Campo(campoInizialeDelleParole))
        f->on_end_edit.add([genera](const std::string&) { genera(); });
    // Each content type has its own number field, but they share one handler that is not told
    // which field was edited.
    for (TipoContenuto t : {TipoContenuto::Parole, TipoContenuto::CoppieMinime, TipoContenuto::Sillabe,
                            TipoContenuto::NonParole})
        if (InputField* f = ui::Campo(CampoNumero(t)))
            f->on_end_edit.add([this](const std::string&) {
                start_sequence(AggiornaNumeroDaInputField(), "AggiornaNumeroDaInputField");
            });
    // The object's name is copied into the handler and tells it which end of the range to move and
    // in which direction, such as "MenoDa" or "PiùA".
    for (Object* b : {valoreDaMeno, valoreDaPiù, valoreAMeno, valoreAPiù})
        if (b)
            clic(b, [this, nome = b->name()] { CambiaNumeroDiSillabe(nome); });

    CollegaCoppie();
    CollegaStepper();
    ui::SuTocco(ui::Figlio(ui::Antenato(listaDiParole, 1), 2), "cambiaListaButton",
                [this] { start_sequence(CambiaListaDiParole(), "CambiaListaDiParole"); });
    CollegaStrutture(campoStrutturaOrtografica, true);
    CollegaStrutture(strutturaOrtograficaNonParole, false);
    // Syllables have a single structure chooser, so its popup needs no position, unlike the
    // choosers wired by CollegaStrutture.
    if (Object* scelta = ui::Figlio(strutturaOrtograficaSillaba, 1))
        clic(scelta->find_child("Scegli"),
             sequenza([this] { return ApriPopupSillaba(); }, "ApriPopupSillaba"));
    // The three popups share the same layout and differ only in the method that receives the
    // chosen structure.
    CollegaPopupStrutture(PopUpNSillaba, &GestoreParole::GestioneStrutturaOrtografica);
    CollegaPopupStrutture(PopUpSillaba, &GestoreParole::GestioneStrutturaOrtograficaSillaba);
    CollegaPopupStrutture(PopUpNonParole, &GestoreParole::GestioneStrutturaOrtograficaNonParole);

    // The close and cancel buttons of every popup the shell closes.
    clic(ui::Figlio(ui::Figlio(PopUp, 0), 1), chiudi);
    for (Object* p : {PopUpStrutturaSillabicaDoppie, PopUpNSillaba, PopUpSillaba, PopUpNonParole})
        clic(p ? p->find_child("Chiudi") : nullptr, chiudi);
    for (Object* p : {PopUpSalvaLista, PopUpEliminaLista})
        clic(p ? p->find_child("Annulla") : nullptr, chiudi);
    clic(ui::Figlio(ui::Figlio(popUpGesture, 0), 1), chiudi);
}

// The flag selects the popup the choosers open: the one for words when true, the one for non-words
// when false.
void GestoreParole::CollegaStrutture(Object* controllo, bool parole) {
    if (!controllo)
        return;
    if (Object* info = controllo->find_descendant("buttonInfo"))
        if (Button* b = ui::Pulsante(info))
            b->on_click.add([this] {
                PlayAudioButton();
                start_sequence(ApriPopupStrutturaOrtografica(), "ApriPopupStrutturaOrtografica");
            });
    // Every chooser after the heading and the information row opens the popup of its position.
    for (std::size_t i = 2; i < controllo->child_count(); ++i) {
        Object* sceltore = controllo->child(i);
        Button* b = ui::Pulsante(sceltore->find_child("Scegli"));
        if (!b)
            continue;
        // The handler keeps the chooser itself, which is how the popup learns the position the
        // choice is for.
        b->on_click.add([this, sceltore, parole] {
            PlayAudioButton();
            if (parole)
                start_sequence(ApriPopupNSillaba(sceltore), "ApriPopupNSillaba");
            else
                start_sequence(ApriPopupNonParole(sceltore), "ApriPopupNonParole");
        });
    }
}

// Expects the groups under the popup's child 1 and the structure buttons inside each group. A
// popup without that child is left unwired.
void GestoreParole::CollegaPopupStrutture(Object* popup, void (GestoreParole::*scelta)(const std::string&)) {
    Object* gruppi = ui::Figlio(popup, 1);
    if (!gruppi)
        return;
    for (std::size_t g = 0; g < gruppi->child_count(); ++g) {
        Object* gruppo = gruppi->child(g);
        for (std::size_t i = 0; i < gruppo->child_count(); ++i) {
            Object* bottone = gruppo->child(i);
            // The choice passed on is the button's object name and not its visible label, so
            // renaming a button in the scene changes the structure that is selected.
            if (Button* b = ui::Pulsante(bottone))
                b->on_click.add([this, scelta, testo = bottone->name()] {
                    PlayAudioButton();
                    (this->*scelta)(testo);
                });
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Per-frame work

void GestoreParole::update(double dt) {
    AggiornaEsecuzione(dt);
    // The gesture advances only while the exit is live; outside that time its state stays as it
    // was.
    if (UscitaAttiva()) {
        // Remembered before the update so that UscitaCambiata is called only in a frame where the
        // state flips, not in every frame.
        const bool eraArmata = uscita->gesto.attiva;
        uscita->Aggiorna(engine().input(), dt);
        if (uscita->gesto.attiva != eraArmata)
            UscitaCambiata(uscita->gesto.attiva);
    }
    LeggiEscape();
}

void GestoreParole::LeggiEscape() {
    if (!engine().input().escape_pressed() || LavoroInCorso() || EscapeSospeso())
        return;
    // A shown popup takes the key and the method returns, so one press cannot both close a popup
    // and leave the panel beneath it.
    for (Object* p : {PopUpStrutturaSillabicaDoppie, PopUp, PopUpNSillaba, PopUpSillaba, PopUpNonParole,
                      PopUpSalvaLista, PopUpEliminaLista})
        if (Mostrato(p)) {
            start_sequence(WaitChiudi(), "WaitChiudi");
            return;
        }
    // Escape acts as the back button only while that button is showing.
    if (Mostrato(Indietro))
        CambiaScenaIndietro();
}

// ---------------------------------------------------------------------------------------------------
// Panels

void GestoreParole::BloccaInput(bool bloccato) {
    // eventi is null until start has run, so an earlier call does nothing.
    if (eventi)
        eventi->set_input_blocked(bloccato);
}

Task GestoreParole::InputBloccato(double secondi) {
    co_await pannelli::InputBloccato(eventi, secondi);
}

void GestoreParole::MostraSottotitolo(const std::string& testo) {
    ui::ScriviTesto(Sottotitolo, testo);
}

// The current step is read from which panel is showing, not from a stored state. The path is saved
// lists, filters, settings, then style where the variant has it, then the run. With none of them
// showing, the press does nothing.
void GestoreParole::CambiaScenaAvanti() {
    if (Mostrato(ScenaListePaziente)) {
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    } else if (Mostrato(ScenaFiltri)) {
        // An empty list cannot go forward: the message opens and the filters panel stays.
        if (NumeroRighe() == 0)
            start_sequence(ApriPopup("Attenzione", std::string(kTestoListaVuota), 0), "ApriPopup");
        else
            start_sequence(ApriScenaImpostazioni(), "ApriScenaImpostazioni");
    } else if (Mostrato(ScenaImpostazioni)) {
        // Without a style panel the settings are the last step, so the same button starts the run
        // from here.
        if (varianti.pannelloStile)
            start_sequence(ApriScenaStile(), "ApriScenaStile");
        else
            AvviaMostraLista();
    } else if (Mostrato(ScenaStile)) {
        AvviaMostraLista();
    }
}

void GestoreParole::CambiaScenaIndietro() {
    // Both panels are entry points, so going back from either leaves the scene.
    if (Mostrato(ScenaListePaziente) || Mostrato(ScenaFiltri)) {
        start_sequence(Esci(), "Esci");
    } else if (Mostrato(ScenaImpostazioni)) {
        // ApriScenaFiltri does not stop previews itself, so they are ended here before either
        // panel opens.
        FermaAnteprime();
        // The way back depends on how the list was made: a new list returns to the filters and a
        // saved one to the saved lists. With any other modalità the settings stay open.
        if (modalità == "Crea")
            start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
        else if (modalità == "Carica")
            start_sequence(ApriScenaMenu(), "ApriScenaMenu");
    } else if (Mostrato(ScenaStile)) {
        start_sequence(ApriScenaImpostazioni(), "ApriScenaImpostazioni");
    }
}

Task GestoreParole::ApriScenaFiltri() {
    // Set before the first wait, so the mode is already right while the old panel is still
    // showing. CambiaScenaIndietro and esci choose their destination by it.
    modalità = "Crea";
    co_await InputBloccato(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Avanti");
    ui::Mostra(ButtonAvanti, true);
    ui::Mostra(Indietro, true);
    // This panel is also reached from a run through esci, when the game panel may still be
    // showing.
    ui::Mostra(pannelloGioco, false);
    // Must come before the saved-lists panel is hidden, because the test reads whether that panel
    // is showing.
    if (Mostrato(ScenaListePaziente) && liste)
        liste->DeselezionaLista();
    ui::Mostra(ScenaListePaziente, false);
    ui::Mostra(ScenaStile, false);
    ui::Mostra(ScenaImpostazioni, false);
    // Both scroll views return to position 1 on each opening, so an earlier scroll offset does not
    // carry over.
    for (Object* sv : {scrollFiltri, scrollParole})
        if (auto* s = sv ? sv->get<ScrollView>() : nullptr)
            s->set_vertical_normalized_position(1);
    ui::Mostra(ScenaFiltri, true);
    MostraSottotitolo("Crea la lista");
    // Started last, once the filters are showing, and under the name by which GestoreDorurir stops
    // it.
    start_sequence(AvviaAnteprima(), "AvviaAnteprima");
}

Task GestoreParole::ApriScenaImpostazioni() {
    co_await InputBloccato(ui::kAttesaBreve);
    // The label comes from the variant because the same button leads to the style panel in some
    // exercises and starts the run in others.
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), std::string(varianti.avantiImpostazioni));
    ui::Mostra(ButtonAvanti, true);
    ui::Mostra(Indietro, true);
    ui::Mostra(ScenaListePaziente, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaStile, false);
    ui::Mostra(ScenaImpostazioni, true);
    MostraSottotitolo("Impostazioni");
    // Called after the panel swap, so whatever it does finds the settings panel already showing.
    SuImpostazioniAperte();
}

// Reached from the settings, where the forward and back buttons are already on, so only the
// forward label changes.
Task GestoreParole::ApriScenaStile() {
    FermaAnteprime();
    co_await InputBloccato(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Inizia");
    ui::Mostra(ScenaListePaziente, false);
    ui::Mostra(ScenaImpostazioni, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaStile, true);
    MostraSottotitolo("Stile");
}

Task GestoreParole::ApriScenaMenu() {
    // No list is being made or used on this panel, so the mode is neither "Crea" nor "Carica"
    // until the next step sets it.
    modalità.clear();
    FermaAnteprime();
    co_await InputBloccato(ui::kAttesaBreve);
    // ApriScenaFiltri and ApriScenaImpostazioni switch the forward button on again.
    ui::Mostra(ButtonAvanti, false);
    // Kept on this panel too: after an exit or a run on a saved list it is the way out of the exercise.
    ui::Mostra(Indietro, true);
    ui::Mostra(pannelloGioco, false);
    ui::Mostra(ScenaImpostazioni, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaStile, false);
    ui::Mostra(ScenaListePaziente, true);
    MostraSottotitolo("Liste salvate");
}

// Leaves the scene for good. It differs only by its capital from esci, which ends a run and stays
// in the scene.
Task GestoreParole::Esci() {
    co_await InputBloccato(ui::kAttesaBreve);
    engine().load_scene("AbilitàStrumentali");
}

Task GestoreParole::AvviaAnteprima() {
    co_await wait_next_frame();
}

void GestoreParole::AvviaMostraLista() {
    // The gesture popup takes the place of the start. Nothing here resumes once it closes, so the
    // user has to press forward again.
    if (PopUpGestureDaMostrare()) {
        start_sequence(ApriPopUpGesture(), "ApriPopUpGesture");
        return;
    }
    log_info(std::string(varianti.scena) + ": the run is not part of this build yet");
}

void GestoreParole::esci() {
    // The exit command may refuse the press, in which case the run goes on untouched.
    if (!uscita->Esci())
        return;
    // Has to come before the next panel's sequence is started: GestoreDorurir stops every sequence
    // here, which would end the new one too.
    FermaEsecuzione();
    if (modalità == "Crea")
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    else if (modalità == "Carica")
        start_sequence(ApriScenaMenu(), "ApriScenaMenu");
}

// ---------------------------------------------------------------------------------------------------
// Popups, toast, logout

Task GestoreParole::ApriPopup(std::string titolo, std::string frase, int esito) {
    (void)esito;
    // The texts are taken by value because the coroutine can outlive the caller's temporaries;
    // moving them on avoids a second copy.
    co_await pannelli::ApriMessaggio(PopUp, Velo(ScurisciSfondo), std::move(titolo), std::move(frase));
}

Task GestoreParole::WaitChiudi() {
    // Named before the await: GCC 12 mishandles a braced list built inside a co_await expression.
    std::vector<Object*> popup = {PopUpStrutturaSillabicaDoppie,
                                  PopUp,
                                  PopUpNSillaba,
                                  PopUpSillaba,
                                  PopUpNonParole,
                                  PopUpSalvaLista,
                                  PopUpEliminaLista,
                                  popUpGesture};
    co_await pannelli::ChiudiPrimo(eventi, std::move(popup), Velo(ScurisciSfondo));
}

Task GestoreParole::ApriPopUpGesture() {
    // The nubio:: prefix is required: inside the class the plain name finds this method, which
    // hides the free function.
    co_await nubio::ApriPopUpGesture(Velo(ScurisciSfondo), popUpGesture);
}

void GestoreParole::MostraToast(const std::string& messaggio) {
    nubio::MostraToast(Toast ? Toast->get<Animation>() : nullptr, messaggio);
    // The message text itself is the signal: a toast with exactly this text also ends the session,
    // so callers must pass the constant unchanged.
    if (messaggio == kTestoSessioneScaduta)
        LogOut();
}

void GestoreParole::LogOut() {
    Sessione::TerminaSessione();
}

void GestoreParole::PlayAudioButton() {
    ui::Suona(object());
}

} // namespace nubio
