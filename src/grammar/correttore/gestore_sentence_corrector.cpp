// The sentence corrector's shell: wiring, panel flow, Escape, popups, toast, hidden exit, per-frame work.

#include "grammar/correttore/gestore_sentence_corrector.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "grammar/correttore/correttore_layout.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/pannelli.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/toast.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

namespace {

// Null when the object is missing or carries no Scurisci; callers either test the result or hand
// it on as it is.
Scurisci* Velo(Object* o) {
    return o ? o->get<Scurisci>() : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// RandomGenerator, and the unique_ptr member needs the complete type to delete it.
GestoreSentenceCorrector::GestoreSentenceCorrector() = default;
GestoreSentenceCorrector::~GestoreSentenceCorrector() = default;

// The order matters: TrovaRiferimenti fills the object pointers and creates uscita, which Collega
// dereferences without a check. Swapping the two would crash on a null uscita.
void GestoreSentenceCorrector::start() {
    engine().set_target_frame_rate(60);
    eventi = &engine().events();
    rnd_ = new_random_generator();
    TrovaRiferimenti();
    Collega();
    CollegaCorsa();
    ConfiguraInvio();
    MostraSottotitolo("Liste salvate");
    CaricaDatabase();
    CollegaListe();
}

void GestoreSentenceCorrector::on_destroy() {
    // A panel sequence stopped half way must not leave the next scene without input.
    if (eventi)
        eventi->set_input_blocked(false);
}

Animation* GestoreSentenceCorrector::Clip(Object* o) {
    return o ? o->get<Animation>() : nullptr;
}

double GestoreSentenceCorrector::Durata(Object* o, const char* clip) {
    Animation* a = Clip(o);
    return a ? a->length(clip) : 0;
}

// Looks the scene objects up by name below the parent of the controller's own object. Without a
// parent the name lookups give null, so the names here must match the scene exactly.
void GestoreSentenceCorrector::TrovaRiferimenti() {
    Object* canvas = object()->parent();
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    ScenaListePaziente = trova("ScenaListePaziente");
    ScenaFiltri = trova("ScenaFiltri");
    ScenaImpostazioni = trova("ScenaImpostazioni");
    ScenaGioco = trova("ScenaGioco");
    ButtonAvanti = trova("ButtonAvanti");
    Indietro = trova("Indietro");
    Sottotitolo = trova("Sottotitolo");
    DropdownContenuto = trova("DropdownContenuto");
    DropdownTipoErrore = trova("DropdownTipoErrore");
    DropdownNumeroDiErrori = trova("DropdownNumeroDiErrori");
    campoCoppie = trova("campoCoppie");
    campoLettera = trova("campoLettera");
    numeroDiFrasi = trova("numeroDiFrasi");
    // The count's controls sit at child index 1 of numeroDiFrasi. Collega reaches the count's
    // input field through the same child, so moving it in the scene affects both places.
    Object* controlli = ui::Figlio(numeroDiFrasi, 1);
    numeroDiFrasiMeno = controlli ? controlli->find_child("Meno") : nullptr;
    numeroDiFrasiPiù = controlli ? controlli->find_child("Più") : nullptr;
    listaDiParole = trova("listaDiParole");
    contenitoreParole = trova("contenitoreParole");
    // Found by its place relative to listaDiParole, not by name: reordering those siblings in the
    // scene would bind the regenerate action to another object.
    rigeneraButton = ui::Figlio(ui::Antenato(listaDiParole, 1), 2);
    scrollFrasi = trova("scrollFrasi");
    DropdownCompito = trova("DropdownCompito");
    DropdownGrafia = trova("DropdownGrafia");
    DropdownShuffle = trova("DropdownShuffle");
    DropdownDimensione = trova("DropdownDimensione");
    PopUp = trova("PopUp");
    PopUpStrutturaSillabicaDoppie = trova("PopUpStrutturaSillabicaDoppie");
    popUpGesture = trova("popUpGesture");
    PopUpSalvaLista = trova("PopUpSalvaLista");
    PopUpEliminaLista = trova("PopUpEliminaLista");
    popUpRiprova = trova("popUpRiprova");
    ScurisciSfondo = trova("ScurisciSfondo");
    Toast = trova("Toast");
    caricamento = trova("caricamento");
    buttonInfoGesture = trova("buttonInfoGesture");
    infoButton = trova("infoButton");
    ScenaMostraFrase = trova("ScenaMostraFrase");
    Quaderno = trova("Quaderno");
    Tastiera = trova("Tastiera");
    parolaDaScrivereText = trova("parolaDaScrivereText");
    buttonAnnullaParolaDaScrivere = trova("buttonAnnullaParolaDaScrivere");
    buttonConfermaParolaDaScrivere = trova("buttonConfermaParolaDaScrivere");
    buttonRipristinaFrase = trova("buttonRipristinaFrase");
    buttonConfermaFrase = trova("buttonConfermaFrase");
    Stelle = trova("Stelle");
    // The hidden exit lives on the controller's own object and borrows that object's Graphic and
    // Button. The Button may be absent, which is why Collega tests pulsante before using it.
    uscita = object()->add<ComandoNascosto>(ModoComandoNascosto::Esercizio());
    uscita->ScurisciSfondo = Velo(ScurisciSfondo);
    uscita->immagine = object()->get<Graphic>();
    uscita->pulsante = object()->get<Button>();
}

void GestoreSentenceCorrector::Collega() {
    Object* canvas = object()->parent();
    // Wraps an action so that the button sound plays before it. Handlers wired directly through
    // ui::SuTocco or on_click skip this sound.
    auto clic = [this](Object* o, std::string_view nome, std::function<void()> azione) {
        // The action is moved into the stored handler, which outlives this call; capturing it by
        // reference would leave it dangling after wiring.
        ui::SuTocco(o, nome, [this, azione = std::move(azione)] {
            PlayAudioButton();
            azione();
        });
    };
    // Turns a panel coroutine into a click handler. The member pointer is called at the tap, not
    // during wiring, so each tap starts a fresh Task rather than reusing a finished one.
    auto sequenza = [this](Task (GestoreSentenceCorrector::*crea)(), std::string nome) {
        return [this, crea, nome = std::move(nome)] { start_sequence((this->*crea)(), nome); };
    };
    // One handler serves the different close buttons, since WaitChiudi works out for itself which
    // popup is showing.
    auto chiudi = sequenza(&GestoreSentenceCorrector::WaitChiudi, "WaitChiudi");

    if (Button* b = uscita->pulsante)
        b->on_click.add([this] { esci(); });
    // Both buttons share a handler that receives no direction, so it has to tell them apart by the
    // selected object's name. Renaming "Meno" or "Più" in the scene also breaks their lookup in
    // TrovaRiferimenti.
    ui::SuTocco(numeroDiFrasiMeno, "numeroDiFrasiMeno", [this] { CambiaNumeroDiFrasi(); });
    ui::SuTocco(numeroDiFrasiPiù, "numeroDiFrasiPiù", [this] { CambiaNumeroDiFrasi(); });
    if (Dropdown* d = ui::Scelta(DropdownNumeroDiErrori))
        d->on_value_changed.add([this](int) { GeneraLista(); });
    // The two letters of the pair are the children at index 0 and 2; index 1 is passed over. A
    // child without an input field is skipped.
    for (int i : {0, 2}) {
        InputField* f = ui::Campo(ui::Figlio(campoCoppie, i));
        if (!f)
            continue;
        // The list is rebuilt when editing ends, not at each key, so a half-typed pair does not
        // trigger a new draw.
        f->on_end_edit.add([this](const std::string&) { GeneraLista(); });
        // The letters are compared with upper-cased words: they are written in capitals as they are typed.
        f->on_value_changed.add([f](const std::string& t) {
            // Typing "b" gives "B", which differs and is written back. The silent setter keeps
            // that write from calling this same handler again, and text already in capitals is
            // left untouched.
            const std::string maiuscolo = correttore::ComeMostrata(t, true);
            if (maiuscolo != t)
                f->set_text_without_notify(maiuscolo);
        });
    }
    if (InputField* f = ui::Campo(ui::Figlio(ui::Figlio(numeroDiFrasi, 1), 1)))
        f->on_end_edit.add([this](const std::string&) { AggiornaNumeroDaInputField(); });
    clic(buttonInfoGesture, "buttonInfoGesture",
         sequenza(&GestoreSentenceCorrector::ApriPopUpGesture, "ApriPopUpGesture"));
    if (Dropdown* d = ui::Scelta(DropdownTipoErrore))
        d->on_value_changed.add([this](int) { CambiaTipoErrore(); });
    if (Dropdown* d = ui::Scelta(DropdownContenuto))
        d->on_value_changed.add([this](int) { AdattaContenutoDellaLista(); });
    clic(rigeneraButton, "rigeneraButton", [this] { GeneraLista(); });
    clic(ui::Figlio(campoLettera, 1), "letteraDoppia",
         sequenza(&GestoreSentenceCorrector::ApriPopupStrutturaSillabicaDoppia,
                  "ApriPopupStrutturaSillabicaDoppia"));
    clic(infoButton, "infoButton", sequenza(&GestoreSentenceCorrector::ApriPopupInfo, "ApriPopupInfo"));
    clic(ButtonAvanti, "ButtonAvanti", [this] { CambiaScenaAvanti(); });
    clic(Indietro, "Indietro", [this] { CambiaScenaIndietro(); });
    // The button belongs to the saved-lists step: with ScenaListePaziente showing,
    // CambiaScenaAvanti takes its first branch and opens the filters in "Crea" mode.
    clic(canvas ? canvas->find_descendant("creaNuovaLista") : nullptr, "creaNuovaLista",
         [this] { CambiaScenaAvanti(); });
    // Every child of this container becomes a letter choice, and its object name is the value
    // passed on. The names in the scene are therefore data: renaming a child changes the letter
    // chosen.
    if (Object* lettere = ui::Figlio(PopUpStrutturaSillabicaDoppie, 1))
        for (std::size_t i = 0; i < lettere->child_count(); ++i) {
            Object* scelta = lettere->child(i);
            clic(scelta, scelta->name(), [this, nome = scelta->name()] { GestioneCampoLetteraDoppia(nome); });
        }

    // The close and cancel buttons of every popup this screen closes.
    clic(ui::Figlio(ui::Figlio(PopUp, 0), 1), "PopUp/Chiudi", chiudi);
    clic(ui::Figlio(PopUpStrutturaSillabicaDoppie, 2), "PopUpStrutturaSillabicaDoppie/Chiudi", chiudi);
    // Here the cancel button is found by name, while the other popups' close buttons are found by
    // child index.
    for (Object* p : {PopUpSalvaLista, PopUpEliminaLista})
        clic(p ? p->find_child("Annulla") : nullptr, "Annulla", chiudi);
    clic(ui::Figlio(ui::Figlio(popUpGesture, 0), 1), "popUpGesture/Chiudi", chiudi);
    // The rows report their position, which CambiaElemento and EliminaElemento use to pick the
    // sentence.
    righe.Collega(
        contenitoreParole, [this](int p) { CambiaElemento(p); }, [this](int p) { EliminaElemento(p); });
}

// ---------------------------------------------------------------------------------------------------
// Per-frame work

void GestoreSentenceCorrector::update(double dt) {
    // The clocks add up frame times only while their flag is set. Clearing a flag pauses its clock
    // and keeps the value; starting again from zero needs a separate reset.
    if (onsetattivo)
        onset += dt;
    if (treazioneattivo)
        treazione += dt;
    // The hidden exit reads input only while the game panel is showing, so gestures on the set-up
    // panels cannot arm it.
    if (ui::Mostrato(ScenaGioco))
        uscita->Aggiorna(engine().input(), dt);
    LeggiEscape();
}

// Either pointer may still be null, which counts as idle. LeggiEscape relies on this to ignore
// Escape while the lists or the posting are busy.
bool GestoreSentenceCorrector::LavoroInCorso() const {
    return (liste && liste->InCorso()) || (invio && invio->InCorso());
}

void GestoreSentenceCorrector::LeggiEscape() {
    if (!engine().input().escape_pressed() || LavoroInCorso())
        return;
    // An open popup takes Escape before the panel does: with the message popup over the filters,
    // the first press closes the popup and a later one leaves the panel.
    const bool popup = ui::Mostrato(PopUpStrutturaSillabicaDoppie) || ui::Mostrato(PopUp) ||
                       ui::Mostrato(PopUpSalvaLista) || ui::Mostrato(PopUpEliminaLista);
    // The gesture help is closed by its own button only.
    if (popup)
        start_sequence(WaitChiudi(), "WaitChiudi");
    else if (ui::Mostrato(Indietro) && !ui::Mostrato(popUpGesture))
        CambiaScenaIndietro();
}

// ---------------------------------------------------------------------------------------------------
// Panels

void GestoreSentenceCorrector::BloccaInput(bool bloccato) {
    // Null until start() has run, hence the test.
    if (eventi)
        eventi->set_input_blocked(bloccato);
}

Task GestoreSentenceCorrector::InputBloccato(double secondi) {
    co_await pannelli::InputBloccato(eventi, secondi);
}

void GestoreSentenceCorrector::MostraSottotitolo(const std::string& testo) {
    ui::ScriviTesto(Sottotitolo, testo);
}

// The visible panel is the state: no separate step counter exists, so each panel sequence must
// leave exactly one set-up panel showing for this chain to choose correctly.
void GestoreSentenceCorrector::CambiaScenaAvanti() {
    if (ui::Mostrato(ScenaListePaziente)) {
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    } else if (ui::Mostrato(ScenaFiltri)) {
        // With 0 rows the warning opens and the filters stay in place; from 1 row on, the settings
        // follow. This keeps a run on a new list from starting without sentences.
        if (NumeroRighe() == 0)
            start_sequence(ApriPopup(std::string(correttore::kTitoloAttenzione),
                                     std::string(correttore::kListaVuota), false),
                           "ApriPopup");
        else
            start_sequence(ApriScenaImpostazioni(), "ApriScenaImpostazioni");
    } else if (ui::Mostrato(ScenaImpostazioni)) {
        AvviaMostraLista();
    }
}

// From the settings the way back depends on where the list came from: "Crea" returns to the
// filters, "Carica" to the saved lists. While only the game panel is showing no branch applies, so
// the call does nothing.
void GestoreSentenceCorrector::CambiaScenaIndietro() {
    if (ui::Mostrato(ScenaListePaziente) || ui::Mostrato(ScenaFiltri)) {
        start_sequence(Esci(), "Esci");
    } else if (ui::Mostrato(ScenaImpostazioni)) {
        if (modalità == "Crea")
            start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
        else if (modalità == "Carica")
            start_sequence(ApriScenaMenu(), "ApriScenaMenu");
    }
}

Task GestoreSentenceCorrector::ApriScenaFiltri() {
    // Set before the wait, so code running during the pause already sees the new mode.
    modalità = "Crea";
    co_await InputBloccato(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Avanti");
    ui::Mostra(ButtonAvanti, true);
    ui::Mostra(Indietro, true);
    ui::Mostra(ScenaGioco, false);
    // Must come before the saved-lists panel is hidden: the test asks whether that panel is still
    // showing, and after the next line it would always fail.
    if (ui::Mostrato(ScenaListePaziente) && liste)
        liste->DeselezionaLista();
    ui::Mostra(ScenaListePaziente, false);
    ui::Mostra(ScenaImpostazioni, false);
    if (auto* s = scrollFrasi ? scrollFrasi->get<ScrollView>() : nullptr)
        s->set_vertical_normalized_position(1);
    ui::Mostra(ScenaFiltri, true);
    MostraSottotitolo("Crea la lista");
}

Task GestoreSentenceCorrector::ApriScenaImpostazioni() {
    co_await InputBloccato(ui::kAttesaBreve);
    // ButtonAvanti is shared between panels, so each sequence that shows it writes its label:
    // "Avanti" on the filters, "Inizia" here, where the next tap starts the run.
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Inizia");
    ui::Mostra(ButtonAvanti, true);
    ui::Mostra(Indietro, true);
    ui::Mostra(ScenaListePaziente, false);
    ui::Mostra(ScenaFiltri, false);
    // Apostrophes are only found, never typed: the task does not apply.
    const ImpostazioniErrori i = modalità == "Carica" ? impostazioniCorsa : LeggiImpostazioni();
    // A saved list brings its own settings, so the filter panel's current choices must not decide
    // here. The object one ancestor up is switched, taking the dropdown's surroundings with it,
    // before the panel appears.
    ui::Mostra(ui::Antenato(DropdownCompito, 1), !correttore::CasoApostrofo(i));
    ui::Mostra(ScenaImpostazioni, true);
    MostraSottotitolo(modalità == "Carica" ? "Impostazioni della lista salvata" : "Impostazioni");
}

Task GestoreSentenceCorrector::ApriScenaMenu() {
    modalità.clear();
    co_await InputBloccato(ui::kAttesaBreve);
    // No forward button on this panel: creaNuovaLista does that job.
    ui::Mostra(ButtonAvanti, false);
    // Kept on this panel too: after an exit or a run on a saved list it is the way out of the exercise.
    ui::Mostra(Indietro, true);
    ui::Mostra(ScenaGioco, false);
    ui::Mostra(ScenaImpostazioni, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaListePaziente, true);
    MostraSottotitolo("Liste salvate");
}

// Leaves the whole exercise by loading another scene. Not to be confused with the lower-case
// esci(), which is the hidden exit of a run.
Task GestoreSentenceCorrector::Esci() {
    co_await InputBloccato(ui::kAttesaBreve);
    engine().load_scene("AbilitàStrumentali");
}

// ---------------------------------------------------------------------------------------------------
// Popups, toast

Task GestoreSentenceCorrector::ApriPopup(std::string titolo, std::string frase, bool esito) {
    (void)esito;
    // The strings are taken by value and moved on because the sequence suspends: references to the
    // caller's temporaries, such as those built in CambiaScenaAvanti, would dangle by the time it
    // resumes. The esito argument has no effect.
    co_await pannelli::ApriMessaggio(PopUp, Velo(ScurisciSfondo), std::move(titolo), std::move(frase));
}

Task GestoreSentenceCorrector::ApriPopupInfo() {
    co_await pannelli::ApriMessaggio(PopUp, Velo(ScurisciSfondo), std::string(correttore::kTitoloInfo),
                                     std::string(correttore::kTestoInfo), TextAlign::Center);
}

Task GestoreSentenceCorrector::ApriPopupStrutturaSillabicaDoppia() {
    // A plain wait, unlike the panel sequences: this function does not block input during the
    // pause.
    co_await wait_seconds(ui::kAttesaBreve);
    if (Scurisci* s = Velo(ScurisciSfondo))
        s->Attiva(true);
    ui::Mostra(PopUpStrutturaSillabicaDoppie, true);
}

Task GestoreSentenceCorrector::ApriPopUpGesture() {
    // The namespace is needed: inside the class the member of the same name hides the free
    // function, and the call would not compile. MostraToast qualifies its call for the same
    // reason.
    co_await nubio::ApriPopUpGesture(Velo(ScurisciSfondo), popUpGesture);
}

Task GestoreSentenceCorrector::WaitChiudi() {
    // Named before the await: GCC 12 mishandles a braced list built inside a co_await expression.
    std::vector<Object*> popup = {PopUpStrutturaSillabicaDoppie, PopUp, PopUpSalvaLista, PopUpEliminaLista,
                                  popUpGesture};
    // The list order decides which popup closes when several are showing. A new popup needs an
    // entry here, and one in LeggiEscape too if Escape should close it.
    co_await pannelli::ChiudiPrimo(eventi, std::move(popup), Velo(ScurisciSfondo));
}

void GestoreSentenceCorrector::MostraToast(const std::string& messaggio) {
    nubio::MostraToast(Toast ? Toast->get<Animation>() : nullptr, messaggio);
    // The text itself is the signal: a caller reporting an expired session must pass this very
    // constant, since a reworded message would show the toast but leave the session open. The
    // session ends even when the Toast object is missing.
    if (messaggio == kTestoSessioneScaduta)
        Sessione::TerminaSessione();
}

void GestoreSentenceCorrector::PlayAudioButton() {
    ui::Suona(object());
}

} // namespace nubio
