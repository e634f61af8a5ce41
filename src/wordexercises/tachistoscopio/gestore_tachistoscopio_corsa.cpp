// The tachistoscope's run: the gate, the surface, the items and their shuffle, the countdown, the automatic
// and the manual presentation, the end with its posting under "tachi", and the results popup.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/liste/regole_liste.h"
#include "shell/esercizio/risultati.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "wordexercises/tachistoscopio/gestore_tachistoscopio.h"

namespace nubio {

using namespace tachistoscopio;

namespace {

// The progress bar's colour on the first (white) background; on any other it is white.
const Color kColoreBarra{0.9254902f, 0.4f, 0.10588235f, 1};

} // namespace

// The surface's first child is the item's text and its second the progress bar, so the order of
// the children in the scene matters.
Object* GestoreTachistoscopio::Stimolo() const {
    return ui::Figlio(MostraLista, 0);
}

Object* GestoreTachistoscopio::Barra() const {
    return ui::Figlio(MostraLista, 1);
}

void GestoreTachistoscopio::ScriviStimolo(const std::string& testo) {
    ui::ScriviTesto(Stimolo(), testo);
}

// The spelling style is applied first and the result escaped afterwards, so a character of the
// item that looks like markup is shown as itself. The style comes from `corsa`, as it stood when
// the run started.
std::string GestoreTachistoscopio::Disegna(const std::string& elemento) const {
    return TestoStimolo(ApplicaGrafia(elemento, corsa.grafia));
}

void GestoreTachistoscopio::AvviaMostraLista() {
    start_sequence(CorsaMostraLista(), "AvviaMostraLista");
}

// Copies the controls into `corsa` first, so the later steps read one fixed set of switches, then
// hides the panels and leaves the surface shown but blank: no text, no bar, no items.
void GestoreTachistoscopio::PreparaSuperficie() {
    corsa.manuale = ui::IndiceScelta(DropdownModalitàPresentazione) != 0;
    corsa.verifica = Dropdown1(campoModalitàVerifica);
    corsa.prestimolo = Dropdown1(DropdownPrestimolo);
    corsa.metronomo = Dropdown1(DropdownMetronomo);
    corsa.mescola = Dropdown1(DropdownShuffle);
    corsa.cancellaATempo = Dropdown1(DropdownTempoManuale);
    corsa.grafia = ui::IndiceScelta(campoGrafia);
    presentazioneManuale = corsa.manuale;
    RileggiTempi();

    for (Object* o : {ScenaFiltri, ScenaStile, ScenaImpostazioni, ButtonAvanti, barraSuperiore})
        ui::Mostra(o, false);
    // This resets the target scale, not the bar's own transform, which the automatic loop reads
    // back to work out its next target.
    posizioneBarraMostraLista = {0, 1};
    // The surface takes the style preview's look as it stands.
    Object* esempio = ui::Figlio(AnteprimaStile, 1);
    if (auto* sfondo = MostraLista ? MostraLista->get<Image>() : nullptr)
        if (auto* img = AnteprimaStile ? AnteprimaStile->get<Image>() : nullptr)
            sfondo->color = img->color;
    if (Text* t = ui::TestoDi(Stimolo()))
        if (Text* e = ui::TestoDi(esempio)) {
            t->color = e->color;
            t->font_size = e->font_size;
        }
    if (auto* barra = Barra() ? Barra()->get<Image>() : nullptr)
        barra->color = ui::IndiceScelta(campoColoreSfondo) == 0 ? kColoreBarra : Color{1, 1, 1, 1};
    ScriviStimolo("");
    ui::Mostra(Barra(), false);
    ui::Mostra(MostraLista, true);
    listaDaMostrare.clear();
    // Drops the presses of the previous run. The number of items is not known yet, so the
    // automatic branch calls `Inizia` again once it is.
    pressioni.Inizia(0, false);
}

// The origin is rebuilt from nothing, so no saved content of an earlier run is left in it; the
// shuffle, the record and the syllable counts all follow it.
std::vector<std::string> GestoreTachistoscopio::PrendiElementi() {
    origine = {};
    std::vector<std::string> elementi;
    if (modalità == "Carica" && liste) {
        origine.salvata = true;
        origine.contenutoSalvato = liste::Membro(liste->listaCaricata, "contenuto");
        elementi = liste->ElementiListaCaricata();
    } else {
        origine.tipo = Contenuto();
        origine.coppieFonemi = ui::IndiceScelta(campoDoppieFonemi) == 1;
        elementi = ElementiMostrati();
    }
    // An empty piece of a saved text (two spaces in a row) is no item: the child would see a blank.
    return SenzaVuoti(std::move(elementi));
}

// With a `modalità` other than the two tested here only the top bar comes back and no panel is
// opened.
void GestoreTachistoscopio::TornaAllaLista() {
    ui::Mostra(barraSuperiore, true);
    if (modalità == "Crea")
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    else if (modalità == "Carica")
        start_sequence(ApriScenaMenu(), "ApriScenaMenu");
}

// Carries the run from the gate to its end. In automatic mode it stays alive for the whole list;
// in manual mode it finishes after starting the first item, and each tap then starts the next
// piece through ToccoManuale.
Task GestoreTachistoscopio::CorsaMostraLista() {
    // The first run after a login explains the hidden exit instead; the adult then starts again.
    if (PopUpGestureDaMostrare()) {
        start_sequence(ApriPopUpGesture(), "ApriPopUpGesture");
        co_return;
    }
    // Input is blocked over the short wait so that a second press cannot change a control or start
    // another run. After the block is lifted there is no suspension before PreparaSuperficie reads
    // the controls and hides the panels.
    if (eventi)
        eventi->set_input_blocked(true);
    co_await wait_seconds(ui::kAttesaBreve);
    if (eventi)
        eventi->set_input_blocked(false);
    PreparaSuperficie();

    listaDaMostrare = PrendiElementi();
    if (listaDaMostrare.empty()) {
        // A saved list whose text holds no item: nothing to show, nothing to post.
        TornaAllaLista();
        start_sequence(ApriPopup("Attenzione", std::string(liste::kListaVuota), 0), "ApriPopup");
        co_return;
    }
    // Pairs move as units. The details later tell the first word of a pair from the second by an
    // even or odd position, which holds only while the two stay next to each other.
    if (corsa.mescola)
        Mescola(listaDaMostrare, SonoCoppie(origine), Generatore());

    // The countdown: presses count nothing yet.
    for (const PassoConto& passo : kContoAllaRovescia) {
        ScriviStimolo(std::string(passo.testo));
        co_await wait_seconds(passo.secondi);
    }
    ui::Mostra(Barra(), true);

    // The empty list has already returned, so `n` is at least 1 and the divisions by it are sound.
    const int n = static_cast<int>(listaDaMostrare.size());
    if (corsa.manuale) {
        // The manual state is reset before the first item starts, because MostraListaManuale and
        // the taps go on from these values.
        posizioneStimoloModalitàManuale = 0;
        mostraStimoloManuale = false;
        utilizzoModalitàManuale = true;
        tempoModalitàManuale = 0;
        start_sequence(MostraListaManuale(0), "MostraListaManuale");
        co_return;
    }

    // The list of marks gets its size before the flag goes up, so the presentation opens with
    // every item still counted as correct.
    pressioni.Inizia(n, corsa.verifica);
    flagMostraLista = true;
    for (int i = 0; i < n; ++i) {
        // The index moves on before the pre-stimulus and stays through the blank interval, so both
        // belong to this item.
        indiceParolaMostrata = i;
        const std::string elemento = listaDaMostrare[static_cast<std::size_t>(i)];
        if (corsa.prestimolo) {
            ScriviStimolo(TestoPrestimolo(ApplicaGrafia(elemento, corsa.grafia)));
            co_await wait_seconds(kDurataPrestimolo);
        }
        ScriviStimolo(Disegna(elemento));
        if (corsa.metronomo && metronomo)
            metronomo->play();
        // Each item adds one n-th to wherever the bar stands now.
        const float x = Barra() ? Barra()->transform().scale.x : 0.0f;
        // With 4 items and the bar standing at 0.25, the new target is 0.5.
        posizioneBarraMostraLista = {x + 1.0f / static_cast<float>(n), 1};
        co_await wait_seconds(tempo / 1000.0);
        ScriviStimolo("");
        // With an interval of 0 there is no pause after the clear, so the next item is written at
        // once and no blank is seen.
        if (intertempo > 0)
            co_await wait_seconds(intertempo / 1000.0);
    }
    // Lowered before the closing sequence starts, so the automatic presentation no longer keeps
    // UscitaAttiva true during that sequence's opening wait.
    flagMostraLista = false;
    start_sequence(ApriPopupFine(), "ApriPopupFine");
}

// The running item is stopped first; otherwise its pending timed clear could blank the item shown
// next. The screen is halved in whole pixels: with a width of 1025 the half is 512, so x = 511 is
// a left tap and x = 512 a right one.
void GestoreTachistoscopio::ToccoManuale() {
    stop_sequences("MostraListaManuale");
    const Input& input = engine().input();
    const int metà = static_cast<int>(input.screen_size().x) / 2;
    const bool sinistra = input.pointer_position().x < static_cast<float>(metà);
    posizioneStimoloModalitàManuale =
        PosizioneDopoTocco(posizioneStimoloModalitàManuale, sinistra, mostraStimoloManuale);
    start_sequence(MostraListaManuale(posizioneStimoloModalitàManuale), "MostraListaManuale");
}

// Shows a single item and ends. Without the timed clear the item stays on screen until a tap
// starts this again with another position.
Task GestoreTachistoscopio::MostraListaManuale(int posizione) {
    const int n = static_cast<int>(listaDaMostrare.size());
    if (posizione >= n) {
        flagMostraListaManuale = false;
        utilizzoModalitàManuale = false;
        start_sequence(ApriPopupFine(), "ApriPopupFine");
        co_return;
    }
    // A left tap on the first item asks for -1. The member is corrected along with the parameter,
    // or the next right tap would count from -1 and show the first item again.
    if (posizione <= 0) {
        posizione = 0;
        posizioneStimoloModalitàManuale = 0;
    }
    // Worked out from the position, so the bar also goes back on a left tap: with 4 items,
    // position 1 gives 0.5 and position 3 gives 1.
    posizioneBarraMostraLista = {static_cast<float>(posizione + 1) / static_cast<float>(n), 1};
    flagMostraListaManuale = true;
    const std::string elemento = listaDaMostrare[static_cast<std::size_t>(posizione)];
    if (corsa.prestimolo) {
        ScriviStimolo(TestoPrestimolo(ApplicaGrafia(elemento, corsa.grafia)));
        co_await wait_seconds(kDurataPrestimolo);
    }
    mostraStimoloManuale = true;
    ScriviStimolo(Disegna(elemento));
    if (corsa.cancellaATempo) {
        co_await wait_seconds(tempoManuale / 1000.0);
        ScriviStimolo("");
        // Once the item is cleared, a left tap repeats it instead of going to the one before,
        // because PosizioneDopoTocco looks at this flag.
        mostraStimoloManuale = false;
    }
}

// Both modes end here. It only starts the posting; the results are shown by MostraRisultati, which
// is given the outcome.
Task GestoreTachistoscopio::ApriPopupFine() {
    co_await wait_seconds(ui::kAttesaBreve);
    flagMostraLista = false;
    uscita->Esci();
    uscita->gesto.Azzera();
    if (uscita->immagine)
        uscita->immagine->color = {1, 1, 1, 0};
    if (auto* s = ScurisciSfondo ? ScurisciSfondo->get<Scurisci>() : nullptr)
        s->Attiva(true);
    invio->NuovaCorsa();
    invio->Avvia();
}

Task GestoreTachistoscopio::MostraRisultati(EsitoInvio esito) {
    const int n = static_cast<int>(listaDaMostrare.size());
    MostraCaricamento(caricamento, false);
    ui::Mostra(popUpRiprova, false);
    // The manual time is the sum measured while the run was on; the automatic one is not measured
    // but calculated from the number of items and the settings.
    const long long tempoImpiegato = corsa.manuale ? TempoManuale(tempoModalitàManuale)
                                                   : TempoAutomatico(n, tempo, intertempo, corsa.prestimolo);
    // Left without a value when verification is off, so that the results omit the line instead of
    // reporting zero correct items.
    std::optional<int> corrette;
    if (corsa.verifica)
        corrette = pressioni.Corrette();
    const std::string_view nota = NotaEsito(esito);
    TornaAllaLista();
    // The text is written and the popup fitted before the wait, so it is already laid out when it
    // is shown.
    ScriviPopUp("Risultati", TestoRisultati(tempoImpiegato, n, corrette, nota), TextAlign::Left);
    esercizio_layout::AdattaPopUp(PopUp);
    co_await wait_seconds(0.2);
    ui::Mostra(PopUp, true);
}

// The times are sent as the text of their fields, not as the parsed numbers, while the switches
// come from `corsa`. The quantity counts the items left after the empty ones were dropped.
std::string GestoreTachistoscopio::CorpoRecord() const {
    DatiRecord d;
    d.idStudente = StatoApp::idStudenteSelezionato;
    d.quantita = static_cast<int>(listaDaMostrare.size());
    d.origine = origine;
    d.filtri = ValoriFiltri();
    d.listaCaricata = liste ? &liste->listaCaricata : nullptr;
    d.tempo = ui::TestoCampo(ui::Figlio(campoTempo, 1));
    d.intertempo = ui::TestoCampo(ui::Figlio(campoIntertempo, 1));
    d.presentazione = ui::TestoScelta(DropdownModalitàPresentazione);
    d.grafia = ui::TestoScelta(campoGrafia);
    d.metronomo = corsa.metronomo;
    d.prestimolo = corsa.prestimolo;
    d.verifica = corsa.verifica;
    // The namespace has to be written out, because inside the class the member of the same name
    // hides the free function.
    return tachistoscopio::CorpoRecord(d);
}

// Without verification a null pointer is passed, which leaves the accuracy out of each item.
// Passing the empty list instead would mark every item as wrong.
std::string GestoreTachistoscopio::CorpoDettagli() const {
    return tachistoscopio::CorpoDettagli(listaDaMostrare,
                                         corsa.verifica ? &pressioni.listaAccuratezza : nullptr, origine,
                                         StatoApp::tabella.GetRowList());
}

} // namespace nubio
