// The linguistic analysis's shell: wiring, the filter screen with its cascade and sentence list, panel flow,
// popups, Escape, the hidden exit and the per-frame timers.

#include "grammar/analisi/gestore_analisi_linguistica.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "grammar/analisi/codici_analisi.h"
#include "shell/esercizio/contatore.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/pannelli.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/platform/tts.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

namespace {

// Both ends are included: LeggiNumero clamps the field's value to this range, and ImpostaStati
// switches off "Meno" at 1 and "Più" at 99.
constexpr contatore::Limiti kLimitiFrasi{1, 99};
constexpr std::string_view kTitoloAttenzione = "Attenzione";
constexpr std::string_view kListaVuota = "La lista non ha elementi al suo interno.";

Scurisci* Velo(Object* o) {
    return o ? o->get<Scurisci>() : nullptr;
}

// Reaches the input field by position, as the second child of the second child of numeroDiFrasi.
// Reordering those children in the scene would make every reader of the count look at another
// object.
Object* CampoNumero(Object* numeroDiFrasi) {
    return ui::Figlio(ui::Figlio(numeroDiFrasi, 1), 1);
}

} // namespace

GestoreAnalisiLinguistica::GestoreAnalisiLinguistica() = default;
GestoreAnalisiLinguistica::~GestoreAnalisiLinguistica() = default;

// The order matters: Collega wires the objects that TrovaRiferimenti has found, and GeneraLista
// needs the random generator, the dropdowns and both table pointers. Run any earlier, GeneraLista
// would find no tables and leave the list empty.
void GestoreAnalisiLinguistica::start() {
    engine().set_target_frame_rate(60);
    eventi = &engine().events();
    rnd_ = new_random_generator();
    TrovaRiferimenti();
    Collega();
    listaFrasiAnalisiGrammaticaleLogica = &StatoApp::frasiAnalisiGrammaticaleLogica.GetRowList();
    listaFraseAnalisiPeriodo = &StatoApp::frasiAnalisiPeriodo.GetRowList();
    GeneraLista();
}

void GestoreAnalisiLinguistica::on_destroy() {
    // A panel sequence stopped half way must not leave the next scene without input.
    if (eventi)
        eventi->set_input_blocked(false);
}

// Looks names up below the parent of the controller's own object. A name that is not in the scene
// leaves its pointer null, and without a parent all of them stay null. Indietro and buttonIndietro
// are two separate objects: the first is shown and hidden with the panels and tells LeggiEscape
// whether going back is possible, the second carries the tap.
void GestoreAnalisiLinguistica::TrovaRiferimenti() {
    Object* canvas = object()->parent();
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    ScenaFiltri = trova("ScenaFiltri");
    ScenaGioco = trova("ScenaGioco");
    ScenaMostraFrase = trova("ScenaMostraFrase");
    ButtonAvanti = trova("ButtonAvanti");
    Indietro = trova("Indietro");
    buttonIndietro = trova("buttonIndietro");
    buttonInfoGesture = trova("buttonInfoGesture");
    PopUp = trova("PopUp");
    popUpGesture = trova("popUpGesture");
    DropdownClasse = trova("DropdownClasse");
    DropdownTipoAnalisi = trova("DropdownTipoAnalisi");
    DropdownElementoTestuale = trova("DropdownElementoTestuale");
    numeroDiFrasi = trova("numeroDiFrasi");
    Object* controlli = ui::Figlio(numeroDiFrasi, 1);
    numeroDiFrasiMeno = controlli ? controlli->find_child("Meno") : nullptr;
    numeroDiFrasiPiù = controlli ? controlli->find_child("Più") : nullptr;
    contenitoreParole = trova("contenitoreParole");
    listaDiParole = trova("listaDiParole");
    // Found by position and not by name, as the third child of an ancestor of listaDiParole, so a
    // change in the order of those children would bind another object here.
    rigeneraButton = ui::Figlio(ui::Antenato(listaDiParole, 1), 2);
    bottoni = trova("bottoni");
    ScurisciSfondo = trova("ScurisciSfondo");
    testoConsegna = trova("testoConsegna");
    buttonConfermaFrase = trova("buttonConfermaFrase");
    buttonAscoltaConsegna = trova("buttonAscoltaConsegna");
    FeedbackCorretto = trova("FeedbackCorretto");
    FeedbackErrato = trova("FeedbackErrato");
    // The component is added at run time to the controller's own object, so the graphic and the
    // button given to it are the ones on that same object. ScurisciSfondo must already have been
    // found, since its veil is handed over here.
    uscita = object()->add<ComandoNascosto>(ModoComandoNascosto::Esercizio());
    uscita->ScurisciSfondo = Velo(ScurisciSfondo);
    uscita->immagine = object()->get<Graphic>();
    uscita->pulsante = object()->get<Button>();
}

void GestoreAnalisiLinguistica::Collega() {
    // Turns a member coroutine into a tap handler. The Task is created inside the returned lambda,
    // so each tap starts a fresh one; a Task made once at wiring time could not be run again for
    // the second tap.
    auto sequenza = [this](Task (GestoreAnalisiLinguistica::*crea)(), std::string nome) {
        return [this, crea, nome = std::move(nome)] { start_sequence((this->*crea)(), nome); };
    };
    // One handler serves the close buttons of both popups, because WaitChiudi itself looks at
    // which of them is shown.
    auto chiudi = sequenza(&GestoreAnalisiLinguistica::WaitChiudi, "WaitChiudi");

    // esci and Esci differ only in the case of the first letter: esci abandons a run and returns
    // to the filter screen, while Esci leaves for the "DisciplineScolastiche" scene.
    if (Button* b = uscita->pulsante)
        b->on_click.add([this] { esci(); });
    ui::SuTocco(numeroDiFrasiMeno, "numeroDiFrasiMeno", [this] { CambiaNumeroDiFrasi(); });
    ui::SuTocco(numeroDiFrasiPiù, "numeroDiFrasiPiù", [this] { CambiaNumeroDiFrasi(); });
    if (Dropdown* d = ui::Scelta(DropdownClasse))
        d->on_value_changed.add([this](int) {
            // Both steps are called by hand because refilling a dropdown raises no change event.
            // The analyses come first, since the element entries are chosen by the analysis index
            // that this step resets.
            AdattaTipoDiAnalisi();
            AdattaListaElementiTestuali();
        });
    if (Dropdown* d = ui::Scelta(DropdownTipoAnalisi))
        d->on_value_changed.add([this](int) { AdattaListaElementiTestuali(); });
    if (Dropdown* d = ui::Scelta(DropdownElementoTestuale))
        d->on_value_changed.add([this](int) { GeneraLista(); });
    if (InputField* f = ui::Campo(CampoNumero(numeroDiFrasi)))
        f->on_end_edit.add([this](const std::string&) { AggiornaNumeroDaInputField(); });
    ui::SuTocco(buttonInfoGesture, "buttonInfoGesture",
                sequenza(&GestoreAnalisiLinguistica::ApriPopUpGesture, "ApriPopUpGesture"));
    ui::SuTocco(rigeneraButton, "rigeneraButton", [this] { GeneraLista(); });
    ui::SuTocco(ui::Figlio(ui::Figlio(PopUp, 0), 1), "PopUp/Chiudi", chiudi);
    ui::SuTocco(ui::Figlio(ui::Figlio(popUpGesture, 0), 1), "popUpGesture/Chiudi", chiudi);
    ui::SuTocco(buttonConfermaFrase, "buttonConfermaFrase",
                sequenza(&GestoreAnalisiLinguistica::GestioneConfermaFrase, "GestioneConfermaFrase"));
    ui::SuTocco(buttonIndietro, "buttonIndietro", sequenza(&GestoreAnalisiLinguistica::Esci, "Esci"));
    ui::SuTocco(ButtonAvanti, "ButtonAvanti", [this] { CambiaScenaAvanti(); });
    ui::SuTocco(buttonAscoltaConsegna, "buttonAscoltaConsegna",
                [this] { Parla(ui::LeggiTesto(testoConsegna)); });
    // The rows report only their position, which is also the sentence's index in
    // listaFrasiFiltrate, because the rows show the front of that list in order.
    righe.Collega(
        contenitoreParole, [this](int p) { CambiaElemento(p); }, [this](int p) { EliminaElemento(p); });
    righe_parole::Collega(ScenaMostraFrase, [this](Object* posto) { GestisciParolaSelezionata(posto); });
}

// ---------------------------------------------------------------------------------------------------
// Per-frame work

void GestoreAnalisiLinguistica::update(double dt) {
    // MostraFrase zeroes and starts both clocks. The first tap on a chunk stops onset, while
    // treazione runs on until the confirm.
    if (onsetattivo)
        onset += dt;
    if (treazioneattivo)
        treazione += dt;
    // The exit's gesture is followed only while the run is on screen, so a swipe on the filter
    // screen does not reach it.
    if (ui::Mostrato(ScenaGioco)) {
        uscita->Aggiorna(engine().input(), dt);
        // The layout and the marks switch input off; the armed exit still takes its tap.
        if (uscita->ToccoConInputSpento(engine()))
            esci();
    }
    LeggiEscape();
}

void GestoreAnalisiLinguistica::LeggiEscape() {
    if (!engine().input().escape_pressed())
        return;
    // AvviaMostraLista hides Indietro, so during a run, with no PopUp open, Escape does nothing.
    if (!ui::Mostrato(Indietro) && !ui::Mostrato(PopUp))
        return;
    // The popup is tested first because the results can stand over the filter screen while
    // Indietro is shown too. In the other order Escape would leave the scene instead of closing
    // the results.
    if (ui::Mostrato(PopUp))
        start_sequence(WaitChiudi(), "WaitChiudi");
    else
        CambiaScenaIndietro();
}

void GestoreAnalisiLinguistica::BloccaInput(bool bloccato) {
    if (eventi)
        eventi->set_input_blocked(bloccato);
}

Task GestoreAnalisiLinguistica::InputBloccato(double secondi) {
    co_await pannelli::InputBloccato(eventi, secondi);
}

void GestoreAnalisiLinguistica::Suona() {
    ui::Suona(bottoni);
}

// Speech still in progress is stopped first, so tapping the listen button again starts the
// instruction over. A missing service or a failed request is only logged, and the run goes on
// without the voice.
void GestoreAnalisiLinguistica::Parla(const std::string& testo) {
    Tts* tts = services().tts;
    if (!tts) {
        log_warning("linguistic analysis: no speech service for the instruction");
        return;
    }
    if (tts->is_speaking())
        tts->stop();
    if (Outcome esito = tts->speak(testo); !esito.ok())
        log_warning("linguistic analysis: the instruction could not be spoken: " + esito.message());
}

// Draws an index for n items. For n of 0 or 1 it returns 0 without using the generator, so a
// caller with an empty list must not use the result as an index.
int GestoreAnalisiLinguistica::Estrai(int n) {
    return n <= 1 ? 0 : static_cast<int>(rnd_->uniform_int(0, n - 1));
}

// ---------------------------------------------------------------------------------------------------
// The filter screen

std::vector<analisi::RigaAnalisi> GestoreAnalisiLinguistica::Righe() const {
    // Built anew on each call from the analysis chosen at that moment. The grammatical and logical
    // analyses share one table and differ only in the structure column they take. An unknown index
    // or a table not yet set gives an empty vector.
    std::vector<analisi::RigaAnalisi> righeAnalisi;
    const int tipo = ui::IndiceScelta(DropdownTipoAnalisi);
    if ((tipo == analisi::kGrammaticale || tipo == analisi::kLogica) && listaFrasiAnalisiGrammaticaleLogica)
        for (const auto& r : *listaFrasiAnalisiGrammaticaleLogica)
            righeAnalisi.push_back({r.frase, tipo == analisi::kGrammaticale ? r.strutturaAnalisiGrammaticale
                                                                            : r.strutturaAnalisiLogica});
    else if (tipo == analisi::kPeriodo && listaFraseAnalisiPeriodo)
        for (const auto& r : *listaFraseAnalisiPeriodo)
            righeAnalisi.push_back({r.frase, r.struttura});
    return righeAnalisi;
}

bool GestoreAnalisiLinguistica::Filtra(int tipo, const std::string& frase) const {
    // Righe knows only the analysis chosen in the dropdown, so a question about any other kind is
    // answered with false.
    if (ui::IndiceScelta(DropdownTipoAnalisi) != tipo)
        return false;
    // The rows are kept in a local because StrutturaDi returns a view, which may point into them
    // and must not outlive them.
    const std::vector<analisi::RigaAnalisi> r = Righe();
    const std::string_view struttura = analisi::StrutturaDi(r, frase);
    const std::string_view codice = analisi::Codice(tipo, ui::IndiceScelta(DropdownElementoTestuale));
    // A plain substring test. The code of "Tutti" is empty, and searching for an empty string
    // succeeds at position 0, so with "Tutti" every sentence passes.
    return struttura.find(codice) != std::string_view::npos;
}

bool GestoreAnalisiLinguistica::FiltraFraseGrammaticale(const std::string& frase) const {
    return Filtra(analisi::kGrammaticale, frase);
}

bool GestoreAnalisiLinguistica::FiltraFraseLogica(const std::string& frase) const {
    return Filtra(analisi::kLogica, frase);
}

bool GestoreAnalisiLinguistica::FiltraFrasePeriodo(const std::string& frase) const {
    return Filtra(analisi::kPeriodo, frase);
}

void GestoreAnalisiLinguistica::GeneraLista() {
    // Both tables are shuffled whichever analysis is chosen, and this must come before Righe: the
    // filtered list takes over the shuffled order, and the preview and the run both use its first
    // entries.
    const PickIndex pick = [this](int n) { return Estrai(n); };
    if (listaFrasiAnalisiGrammaticaleLogica)
        FrasiAnalisiGrammaticaleLogica::RandomizzaRighe(*listaFrasiAnalisiGrammaticaleLogica, pick);
    if (listaFraseAnalisiPeriodo)
        FrasiAnalisiPeriodo::RandomizzaRighe(*listaFraseAnalisiPeriodo, pick);
    const std::vector<analisi::RigaAnalisi> r = Righe();
    analisi::ListaFiltrata lista =
        analisi::Filtra(r, ui::IndiceScelta(DropdownTipoAnalisi), ui::IndiceScelta(DropdownElementoTestuale));
    for (const std::string& riga : lista.escluse)
        log_warning(riga);
    listaFrasiFiltrate = std::move(lista.frasi);
    // Ends here and not in MostraRighe directly, so the count field is brought into range before
    // the rows are drawn from it.
    AggiornaNumeroDaInputField();
}

void GestoreAnalisiLinguistica::Riempi(Object* scelta, const std::vector<std::string>& voci) {
    // Refilled without firing: the cascade runs its next step itself.
    if (Dropdown* d = ui::Scelta(scelta)) {
        // The old entries go first, or the new ones would be added after them. The index returns
        // to 0 because the old one may have no entry any more: going from the third class to the
        // first leaves one analysis, so index 2 would point past the end.
        d->clear_options();
        d->add_options(voci);
        d->set_value_without_notify(0);
        d->refresh_shown_value();
    }
}

// Leaves the element dropdown and the list as they were for the previous analysis, so
// AdattaListaElementiTestuali has to follow.
void GestoreAnalisiLinguistica::AdattaTipoDiAnalisi() {
    Riempi(DropdownTipoAnalisi, analisi::VociTipoAnalisi(ui::IndiceScelta(DropdownClasse)));
}

void GestoreAnalisiLinguistica::AdattaListaElementiTestuali() {
    Riempi(DropdownElementoTestuale, analisi::VociElementi(ui::IndiceScelta(DropdownTipoAnalisi)));
    GeneraLista();
}

int GestoreAnalisiLinguistica::LeggiNumero() const {
    // The clamp works on long long before the cast, so a very large number becomes 99 instead of
    // overflowing int; likewise a value of 120 gives 99 and 0 gives 1.
    return static_cast<int>(
        std::clamp<long long>(contatore::Valore(ui::TestoCampo(CampoNumero(numeroDiFrasi)), kLimitiFrasi),
                              kLimitiFrasi.minimo, kLimitiFrasi.massimo));
}

void GestoreAnalisiLinguistica::AggiornaNumeroDaInputField() {
    Object* campo = CampoNumero(numeroDiFrasi);
    const contatore::Esito e =
        contatore::Passo(kLimitiFrasi, contatore::Sorgente::Campo, ui::TestoCampo(campo));
    // Written without notifying, so correcting the text does not set off the field's own handlers
    // again.
    if (InputField* f = ui::Campo(campo))
        f->set_text_without_notify(e.testo);
    MostraRighe();
}

void GestoreAnalisiLinguistica::CambiaNumeroDiFrasi() {
    Suona();
    // Both buttons share this handler, and the name of the selected object tells which one was
    // tapped. The object names "Meno" and "Più" are therefore part of the logic and cannot be
    // changed in the scene alone.
    const Object* scelto = eventi ? eventi->selected() : nullptr;
    const std::string nome = scelto ? scelto->name() : "";
    const auto sorgente = contatore::SorgenteDi(nome);
    Object* campo = CampoNumero(numeroDiFrasi);
    const contatore::Esito e = contatore::Passo(kLimitiFrasi, sorgente, ui::TestoCampo(campo));
    if (InputField* f = ui::Campo(campo))
        f->set_text_without_notify(e.testo);
    if (sorgente == contatore::Sorgente::Campo) {
        // Only the clamp: the rows stay as they are.
        ImpostaStati();
        AdattaNumeroDiParole();
        return;
    }
    MostraRighe();
}

void GestoreAnalisiLinguistica::MostraRighe() {
    const StatoAnteprima s =
        righe_anteprima::Stato(LeggiNumero(), static_cast<int>(listaFrasiFiltrate.size()));
    // s.mostrate ends the iterator range, so it must never exceed the size of listaFrasiFiltrate.
    righe.Mostra({listaFrasiFiltrate.begin(), listaFrasiFiltrate.begin() + s.mostrate});
    ImpostaStati();
    AdattaNumeroDiParole();
}

// Works everything out from the field and the list, not from the rows on screen, so it has to run
// after either of them changes.
void GestoreAnalisiLinguistica::ImpostaStati() {
    const int n = LeggiNumero();
    const StatoAnteprima s = righe_anteprima::Stato(n, static_cast<int>(listaFrasiFiltrate.size()));
    ui::Interagibile(numeroDiFrasiMeno, n > kLimitiFrasi.minimo);
    ui::Interagibile(numeroDiFrasiPiù, n < kLimitiFrasi.massimo);
    ui::Interagibile(rigeneraButton, s.cambia);
    righe.Stati(s);
}

void GestoreAnalisiLinguistica::AdattaNumeroDiParole() {
    // This is the number asked for, not the number of rows: with 10 in the field and 4 sentences
    // found it is 10, and AvviaMostraLista takes the smaller of the two. Every path that changes
    // the count must end here, or the next run would use the old one.
    numeroElementi = LeggiNumero();
    ui::ScriviTesto(
        ui::Figlio(listaDiParole, 0),
        righe_anteprima::Intestazione("Frasi", numeroElementi, static_cast<int>(listaFrasiFiltrate.size())));
    if (contenitoreParole)
        engine().rebuild_layout(contenitoreParole);
}

void GestoreAnalisiLinguistica::CambiaElemento(int posizione) {
    Suona();
    // The lambda draws from lo up to hi - 1: with lo 5 and hi 8, Estrai(3) gives 0, 1 or 2, hence
    // 5, 6 or 7. A negative position means there is no sentence to swap in.
    const int q =
        righe_anteprima::PosizioneRicambio(LeggiNumero(), static_cast<int>(listaFrasiFiltrate.size()),
                                           [this](int lo, int hi) { return lo + Estrai(hi - lo); });
    if (q < 0 || posizione < 0 || posizione >= static_cast<int>(listaFrasiFiltrate.size()))
        return;
    // Swapping keeps the old sentence in the list, available for a later change, and introduces no
    // duplicate. It also changes the run, which takes its sentences from the front of this list,
    // so rewriting the row alone would not be enough.
    std::swap(listaFrasiFiltrate[static_cast<std::size_t>(posizione)],
              listaFrasiFiltrate[static_cast<std::size_t>(q)]);
    righe.Scrivi(posizione, listaFrasiFiltrate[static_cast<std::size_t>(posizione)]);
    if (contenitoreParole)
        engine().rebuild_layout(contenitoreParole);
}

void GestoreAnalisiLinguistica::EliminaElemento(int posizione) {
    Suona();
    const int mostrate = righe.Mostrate();
    // The last remaining row cannot be deleted, which keeps at least one sentence for the run.
    if (posizione < 0 || posizione >= mostrate || mostrate < 2)
        return;
    // The list and the field are updated before ImpostaStati and AdattaNumeroDiParole, which read
    // both. The new count follows the rows on screen, not the old field: with 10 asked for and 4
    // shown, a delete writes 3.
    righe_anteprima::InFondo(listaFrasiFiltrate, static_cast<std::size_t>(posizione));
    if (InputField* f = ui::Campo(CampoNumero(numeroDiFrasi)))
        f->set_text_without_notify(std::to_string(std::max(1, mostrate - 1)));
    righe.Elimina(posizione);
    ImpostaStati();
    AdattaNumeroDiParole();
}

// ---------------------------------------------------------------------------------------------------
// Panels and popups

void GestoreAnalisiLinguistica::CambiaScenaAvanti() {
    // An empty list must stop here, because MostraFrase reads the first sentence without checking
    // that there is one.
    if (listaFrasiFiltrate.empty()) {
        start_sequence(ApriPopup(std::string(kTitoloAttenzione), std::string(kListaVuota)), "ApriPopup");
        return;
    }
    AvviaMostraLista();
}

void GestoreAnalisiLinguistica::CambiaScenaIndietro() {
    if (ui::Mostrato(ScenaFiltri))
        start_sequence(Esci(), "Esci");
}

// The texts are taken by value: a coroutine can resume after its caller has returned, when
// references to the caller's temporaries would no longer be valid.
Task GestoreAnalisiLinguistica::ApriPopup(std::string titolo, std::string testo) {
    co_await pannelli::ApriMessaggio(PopUp, Velo(ScurisciSfondo), std::move(titolo), std::move(testo));
}

Task GestoreAnalisiLinguistica::ApriPopUpGesture() {
    // The nubio:: prefix is needed: inside the class the plain name finds this member first and
    // not the free function.
    co_await nubio::ApriPopUpGesture(Velo(ScurisciSfondo), popUpGesture);
}

Task GestoreAnalisiLinguistica::WaitChiudi() {
    co_await InputBloccato(ui::kAttesaBreve);
    // Tested after the wait, so the choice rests on what is shown at that moment. At most one
    // popup is closed, and the veil is lifted in either case.
    if (ui::Mostrato(PopUp))
        ui::Mostra(PopUp, false);
    else if (ui::Mostrato(popUpGesture))
        ui::Mostra(popUpGesture, false);
    if (Scurisci* s = Velo(ScurisciSfondo))
        s->Attiva(false);
}

// Touches neither the dropdowns, nor the count, nor listaFrasiFiltrate, so after a run "Avanti"
// starts again with the same sentences until the list is rebuilt or edited.
Task GestoreAnalisiLinguistica::ApriScenaFiltri() {
    co_await InputBloccato(ui::kAttesaBreve);
    ui::ScriviTesto(ui::Figlio(ButtonAvanti, 0), "Avanti");
    ui::Mostra(ButtonAvanti, true);
    ui::Mostra(Indietro, true);
    ui::Mostra(ScenaGioco, false);
    if (Object* canvas = object()->parent())
        if (Object* sv = canvas->find_descendant("scrollFrasi"))
            if (auto* s = sv->get<ScrollView>())
                s->set_vertical_normalized_position(1);
    ui::Mostra(ScenaFiltri, true);
}

Task GestoreAnalisiLinguistica::Esci() {
    co_await InputBloccato(ui::kAttesaBreve);
    engine().load_scene("DisciplineScolastiche");
}

void GestoreAnalisiLinguistica::esci() {
    if (!uscita->Esci())
        return;
    ui::Mostra(ScenaGioco, false);
    ui::Mostra(ScenaMostraFrase, false);
    ui::Mostra(ui::Antenato(buttonConfermaFrase, 1), false);
    // The clocks are switched off directly because FermaOrologi would also record times for a
    // sentence that was never confirmed.
    onsetattivo = false;
    treazioneattivo = false;
    // Must come before the cleanup, or a suspended MostraFrase could resume and restart the
    // clocks, and before ApriScenaFiltri is started, or that sequence would be stopped as well.
    stop_all_sequences();
    // A sequence stopped half way must not leave the screen without input, nor marks on the next run.
    BloccaInput(false);
    LiberaPosti();
    ui::Mostra(FeedbackCorretto, false);
    ui::Mostra(FeedbackErrato, false);
    start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
}

} // namespace nubio
