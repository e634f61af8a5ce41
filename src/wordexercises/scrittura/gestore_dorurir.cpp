// The writing exercise: its settings and its run on the train with the on-screen keyboard, the posting
// under "dorurir" and the results popup.

#include "wordexercises/scrittura/gestore_dorurir.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "shell/esercizio/anteprima_video.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/esercizio/liste/pannello_liste.h"
#include "shell/esercizio/liste/regole_liste.h"
#include "shell/esercizio/risultati.h"
#include "shell/esercizio/tastiera.h"
#include "shell/platform/services.h"
#include "shell/platform/tts.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/sessione.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"
#include "wordexercises/parole_ui.h"
#include "wordexercises/scrittura/corpi_scrittura.h"
#include "wordexercises/scrittura/regole_scrittura.h"
#include "wordexercises/tachistoscopio/regole_corsa.h"

namespace nubio {

namespace {

constexpr std::string_view kAvvioTreno = "AvvioTreno";
constexpr std::string_view kFineTreno = "FineTreno";
constexpr std::string_view kApparizioneTastiera = "ApparizioneTastiera";
constexpr std::string_view kApparizioneTop = "ApparizioneTop";
constexpr std::string_view kCarica = "Carica";
constexpr std::string_view kNessunaParolaSulTreno =
    "Nessuna parola della lista entra nel trenino: ogni parola deve avere al massimo 10 lettere.";

// A null animation is skipped, so the run goes on when an object has no clips.
void ClipAvanti(Animation* a, std::string_view clip) {
    if (a)
        a->play_forwards(clip);
}

void ClipIndietro(Animation* a, std::string_view clip) {
    if (a)
        a->play_backwards(clip);
}

// Gives 0 for a null animation, so a wait built on it adds no delay.
double Durata(Animation* a, std::string_view clip) {
    return a ? a->length(clip) : 0;
}

} // namespace

GestoreDorurir::GestoreDorurir() : GestoreParole(kVariantiDorurir) {}

// Scene objects are looked up by name under this object's parent and stay null when there is no
// parent. GestioneCompito is called once at the end so that the preview, the size row and the
// description match the option already selected, before any change event.
void GestoreDorurir::start() {
    GestoreParole::start();
    Object* canvas = object()->parent();
    auto trova = [canvas](std::string_view nome) { return canvas ? canvas->find_descendant(nome) : nullptr; };
    Treno = trova("Treno");
    Tastiera = trova("Tastiera");
    Topbar = trova("Topbar");
    DropdownCompito = trova("DropdownCompito");
    campoGrafia = trova("campoGrafia");
    campoDimensione = trova("campoDimensione");
    DropdownShuffle = trova("DropdownShuffle");
    video = trova("video");

    // The first callback gets the keys that write a letter, the second the command keys. "Fine" is
    // started as a sequence because its handler waits for clips; the other command keys only move
    // the focus.
    tastiera::Collega(
        Tastiera, [this](Object* tasto) { SceltaFocusLettere(tasto); },
        [this](Object* tasto) {
            if (tasto->name() == "Fine")
                start_sequence(FineButtonClick(), "FineButtonClick");
            else
                GestioneFocusLettera(tasto);
        });
    ui::SuTocco(ui::Figlio(Topbar, 1), "Topbar/Dettato", [this] { EseguiDettato(); });
    if (Dropdown* d = parole_ui::Menu(DropdownCompito))
        d->on_value_changed.add([this](int) { GestioneCompito(); });
    ConfiguraInvio();
    GestioneCompito();
}

// The speech service does not belong to this object, so speech still under way has to be stopped
// explicitly before the base class tears down.
void GestoreDorurir::on_destroy() {
    if (Tts* tts = services().tts; tts && tts->is_speaking())
        tts->stop();
    GestoreParole::on_destroy();
}

void GestoreDorurir::FermaAnteprime() {
    stop_sequences("AvviaAnteprima");
}

// Option 0 of the task dropdown is copying; any other index is treated as dictation.
bool GestoreDorurir::Copia() const {
    return ui::IndiceScelta(DropdownCompito) == 0;
}

bool GestoreDorurir::Maiuscole() const {
    return ui::IndiceScelta(campoGrafia) != 0;
}

// The slots are the children of the train's first child, and each slot's own first child is its
// focus marker.
Object* GestoreDorurir::Slot(int i) const {
    return ui::Figlio(ui::Figlio(Treno, 0), i);
}

Animation* GestoreDorurir::Clip(Object* o) const {
    return o ? o->get<Animation>() : nullptr;
}

// Gives 0 when the index is outside the list, as it is while no run has filled the list yet.
int GestoreDorurir::Lettere() const {
    const auto k = static_cast<std::size_t>(indiceParolaMostrata);
    return k < listaDaMostrare.size() ? scrittura::Lunghezza(listaDaMostrare[k]) : 0;
}

// Reads every slot by index, hidden ones included, which is why PreparaElemento empties them all
// before each item.
std::vector<std::string> GestoreDorurir::TestiSlot() const {
    std::vector<std::string> testi;
    for (int i = 0; i < scrittura::kSlot; ++i)
        testi.push_back(ui::LeggiTesto(Slot(i)));
    return testi;
}

void GestoreDorurir::MostraFocus(bool visibile) {
    ui::Mostra(ui::Figlio(Slot(focusLettera), 0), visibile);
}

void GestoreDorurir::Suona(bool giusta) {
    ui::Suona(pannelloGioco, giusta ? "Audio/Corretto" : "Audio/Errato");
}

// A missing service or a failed call is only logged; the run continues without sound.
void GestoreDorurir::Parla(const std::string& testo) {
    Tts* tts = services().tts;
    if (!tts) {
        log_info("Dorurir: no speech service, the dictation is silent");
        return;
    }
    if (Outcome esito = tts->speak(testo); !esito)
        log_info("Dorurir: speech failed: " + esito.message());
}

// ---------------------------------------------------------------------------------------------------
// Settings

void GestoreDorurir::GestioneCompito() {
    // The index goes straight into the clip name, so copying plays "Dorurir0.mp4" and the next
    // option "Dorurir1.mp4". The size row is shown for copying only, since dictation displays no
    // model word to size.
    const int compito = ui::IndiceScelta(DropdownCompito);
    if (auto* v = video ? video->get<AnteprimaVideo>() : nullptr)
        v->ImpostaSorgente("Dorurir" + std::to_string(compito) + ".mp4");
    Object* canvas = object()->parent();
    ui::Mostra(canvas ? canvas->find_descendant("rigaDimensione") : nullptr, compito == 0);
    ui::ScriviTesto(canvas ? canvas->find_descendant("descrizioneCompito") : nullptr,
                    compito == 0 ? "Copia: il bambino vede la parola in alto e la scrive sul trenino."
                                 : "Dettato: il bambino ascolta la parola e la scrive sul trenino.");
}

// ---------------------------------------------------------------------------------------------------
// The run

void GestoreDorurir::AvviaMostraLista() {
    // The first start on a device explains the hidden exit instead; the next one starts the run.
    if (PopUpGestureDaMostrare()) {
        start_sequence(ApriPopUpGesture(), "ApriPopUpGesture");
        return;
    }
    start_sequence(Esecuzione(), "AvviaMostraLista");
}

// Everything that can refuse the run comes first: the list is built, shuffled and filtered, and
// the previous posting checked, before any panel is hidden. An early return therefore leaves the
// settings screen as it was.
Task GestoreDorurir::Esecuzione() {
    const bool salvata = modalità == kCarica;
    const std::string contenutoSalvato =
        salvata && liste ? liste::Membro(liste->listaCaricata, "contenuto") : "";
    std::vector<std::string> elementi = tachistoscopio::SenzaVuoti(
        salvata ? (liste ? liste->ElementiListaCaricata() : std::vector<std::string>{}) : ElementiMostrati());
    // The items are taken and shuffled as the tachistoscope's run takes them: pairs move whole.
    tachistoscopio::OrigineElementi origine;
    origine.salvata = salvata;
    origine.tipo = Contenuto();
    origine.contenutoSalvato = contenutoSalvato;
    // Shuffling comes before the length filter: leaving out one word of a pair first would break
    // the pairing that Mescola relies on to move both words together.
    if (ui::IndiceScelta(DropdownShuffle) == 1)
        tachistoscopio::Mescola(elementi, tachistoscopio::SonoCoppie(origine), Generatore());
    // The builder never offers what the train cannot hold; a saved list may: such items are left out and
    // the results say how many.
    scrittura::ElementiTreno sulTreno = scrittura::SoloSulTreno(elementi);
    if (sulTreno.elementi.empty()) {
        start_sequence(ApriPopup("Attenzione", std::string(kNessunaParolaSulTreno), 0), "ApriPopup");
        co_return;
    }
    if (invio && !invio->NuovaCorsa())
        co_return; // the previous run's results are still on their way (the overlay blocks the screen then)

    // The run keeps its own copy of the mode, because the return to the panels and the posting
    // callbacks need the mode this run started with, whatever modalità holds by then.
    modalitàEsecuzione = salvata ? std::string(kCarica) : std::string("Crea");
    ui::Mostra(Indietro, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ScenaImpostazioni, false);
    ui::Mostra(ButtonAvanti, false);
    ui::Mostra(pannelloGioco, true);
    MostraSottotitolo(Copia() ? "Copia" : "Dettato");
    // From here on this filtered list defines the item numbers: answers, times and the posted
    // quantity all refer to it, while the left-out words survive only in esclusi.
    listaDaMostrare = std::move(sulTreno.elementi);
    esclusi = sulTreno.esclusi;
    corretti = 0;
    errati = 0;
    // These three lists grow by one entry per finished item, whereas accuratezzaBody gets its full
    // size up front. Position i must mean the same item in all of them.
    listaParolaProdotta.clear();
    listaOnset.clear();
    listaTreazione.clear();

    tastiera::ImpostaMaiuscole(Tastiera, Maiuscole());
    accuratezzaBody.assign(listaDaMostrare.size(), false);
    indiceParolaMostrata = 0;
    if (auto* t = ui::TestoDi(ui::Figlio(Topbar, 0)))
        t->font_size = scrittura::DimensioneModello(ui::IndiceScelta(campoDimensione));
    co_await PreparaElemento();
}

// Brings one item on screen: the train is placed and emptied, it drives in, the top bar and
// keyboard follow, and only then does input open. Called for the first item by Esecuzione and for
// each later one by FineButtonClick.
Task GestoreDorurir::PreparaElemento() {
    const std::string elemento = listaDaMostrare[static_cast<std::size_t>(indiceParolaMostrata)];
    const int l = scrittura::Lunghezza(elemento);
    // The list's word, not what the child writes: a seeded run's flow reads its words here.
    Sessione::Diagnostica("Dorurir: item " + std::to_string(indiceParolaMostrata + 1) + " of " +
                          std::to_string(listaDaMostrare.size()) + ": " + elemento);
    if (Treno)
        Treno->rect().anchored_position.x = scrittura::PosizioneTreno(l);
    // All slots are cleared, not just those this item uses, or letters of a longer previous word
    // would be read back as part of the answer.
    for (int s = scrittura::kSlot - 1; s >= 0; --s) {
        ui::ScriviTesto(Slot(s), "");
        ui::Mostra(ui::Figlio(Slot(s), 0), false);
        ui::Mostra(Slot(s), scrittura::SlotMostrato(s, l));
    }
    ClipAvanti(Clip(Treno), kAvvioTreno);
    // The wait lasts as long as the train's clip, so the keyboard and top bar come in only after
    // the train has arrived.
    co_await wait_seconds(Durata(Clip(Treno), kAvvioTreno));

    const bool copia = Copia();
    if (copia)
        ui::ScriviTesto(ui::Figlio(Topbar, 0), scrittura::TestoModello(elemento, Maiuscole()));
    ui::Mostra(ui::Figlio(Topbar, 0), copia);
    ui::Mostra(ui::Figlio(Topbar, 1), !copia);
    ClipAvanti(Clip(Tastiera), kApparizioneTastiera);
    ClipAvanti(Clip(Topbar), kApparizioneTop);
    ui::Mostra(Topbar, true);
    ui::Mostra(Tastiera, true);
    co_await wait_seconds(Durata(Clip(Tastiera), kApparizioneTastiera));

    // Speech is requested once the keyboard is in place and just before the timers are zeroed, so
    // dictation times run from the request and include the listening.
    if (!copia)
        Parla(elemento);
    focusLettera = scrittura::PrimoSlot(l);
    MostraFocus(true);
    onset = 0;
    treazione = 0;
    onsetattivo = true;
    treazioneattivo = true;
    // Set last, because the key handlers ignore input until it is true; by now the focus and both
    // timers belong to the new item.
    pronto_ = true;
}

// Both timers add up the same frame times but stop apart: with the first letter after 1.2 s and
// "Fine" after 5 s, onset stops at 1.2 and treazione at 5.
void GestoreDorurir::AggiornaEsecuzione(double dt) {
    if (onsetattivo)
        onset += dt;
    if (treazioneattivo)
        treazione += dt;
}

void GestoreDorurir::SceltaFocusLettere(Object* tasto) {
    // Between items the keyboard slides in and out: a key pressed then belongs to no item.
    if (!pronto_ || !tasto)
        return;
    // Only the item's first letter ends the onset; clearing the flag keeps later letters from
    // adding a second entry to listaOnset.
    if (onsetattivo) {
        onsetattivo = false;
        listaOnset.push_back(GestoreProve::Millisecondi(onset));
    }
    ui::ScriviTesto(Slot(focusLettera), tastiera::Etichetta(tasto));
    // When the next focus is the same slot the marker stays put, and a further letter overwrites
    // that slot.
    const int prossimo = scrittura::FocusDopoLettera(focusLettera);
    if (prossimo != focusLettera) {
        MostraFocus(false);
        focusLettera = prossimo;
        MostraFocus(true);
    }
    const int l = Lettere();
    // The item's slots run from PrimoSlot(l) to the last one. Once all of them hold text, the
    // "Fine" key plays its clip as a cue; it can be pressed earlier too, with slots still empty.
    bool completa = true;
    for (int s = scrittura::kSlot - 1; s >= scrittura::PrimoSlot(l); --s)
        completa = completa && !ui::LeggiTesto(Slot(s)).empty();
    if (completa)
        if (Animation* a = Clip(tastiera::Tasto(Tastiera, "Fine")))
            ClipAvanti(a, a->default_clip());
}

// Moves the marker without writing or erasing letters. It also leaves the onset timer running,
// since only a letter or "Fine" ends it.
void GestoreDorurir::GestioneFocusLettera(Object* tasto) {
    if (!pronto_ || !tasto)
        return;
    const int nuovo = scrittura::FocusSpostato(focusLettera, tasto->name(), Lettere());
    if (nuovo == focusLettera)
        return;
    MostraFocus(false);
    focusLettera = nuovo;
    MostraFocus(true);
}

// Repeats the current word on request without stopping or resetting the timers, so listening again
// counts in the item's times. The index check covers a press while the list is empty.
void GestoreDorurir::EseguiDettato() {
    const auto k = static_cast<std::size_t>(indiceParolaMostrata);
    if (k < listaDaMostrare.size())
        Parla(listaDaMostrare[k]);
}

Task GestoreDorurir::FineButtonClick() {
    // One press per item: a second one while the keyboard slides away would add a second answer.
    if (!pronto_)
        co_return;
    pronto_ = false;
    // With no letter written the onset is still open and is closed here, so each finished item has
    // exactly one entry. "Fine" after 3 s on an empty train records the same 3 s for onset and
    // treazione.
    if (onsetattivo) {
        onsetattivo = false;
        listaOnset.push_back(GestoreProve::Millisecondi(onset));
    }
    treazioneattivo = false;
    listaTreazione.push_back(GestoreProve::Millisecondi(treazione));
    const std::string prodotta = scrittura::ParolaProdotta(TestiSlot());
    listaParolaProdotta.push_back(prodotta);
    const auto k = static_cast<std::size_t>(indiceParolaMostrata);
    // An incomplete or empty answer is judged like any other and counts as either right or wrong,
    // so corretti + errati always grows by one here.
    const bool giusta = scrittura::Giusta(prodotta, listaDaMostrare[k]);
    if (giusta) {
        accuratezzaBody[k] = true;
        ++corretti;
    } else {
        ++errati;
    }
    Suona(giusta);

    MostraFocus(false);
    ClipIndietro(Clip(Tastiera), kApparizioneTastiera);
    ClipIndietro(Clip(Topbar), kApparizioneTop);
    ClipAvanti(Clip(Treno), kFineTreno);
    // The keyboard and top bar are hidden only after the train's exit clip, which gives their own
    // reversed clips time to play.
    co_await wait_seconds(Durata(Clip(Treno), kFineTreno));
    ui::Mostra(Tastiera, false);
    ui::Mostra(Topbar, false);

    // With 5 items, k = 3 leads to the last one and k = 4 ends the run. pronto_ stays false after
    // the last item, so late key presses do nothing.
    if (k + 1 < listaDaMostrare.size()) {
        ++indiceParolaMostrata;
        co_await PreparaElemento();
        co_return;
    }
    ui::Mostra(pannelloGioco, false);
    ui::Mostra(Topbar, false);
    ui::Mostra(Tastiera, false);
    uscita->Disarma();
    parole_ui::Velo(ScurisciSfondo, false);
    // Set before the closing sequences start, so Escape is held back from here until
    // MostraRisultati clears it.
    fineInCorso_ = true;
    // The one return to the set-up panels; the posting that follows reads the run's own list mode.
    if (modalitàEsecuzione == kCarica)
        start_sequence(ApriScenaMenu(), "ApriScenaMenu");
    else
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    // Started as its own sequence, so the results do not depend on the return to the panels having
    // finished.
    start_sequence(ApriPopupFine(), "ApriPopupFine");
}

// After a short wait it hides the game panel and disarms the exit once more, as the return to the
// set-up panels has been running meanwhile. Then it darkens the background and starts the posting.
Task GestoreDorurir::ApriPopupFine() {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(pannelloGioco, false);
    uscita->Disarma();
    parole_ui::Velo(ScurisciSfondo, true);
    if (invio)
        invio->Avvia();
}

bool GestoreDorurir::EscapeSospeso() const {
    // Leaving the scene now would drop the results half way: the retry popup and the results popup end it.
    return fineInCorso_;
}

void GestoreDorurir::FermaEsecuzione() {
    ui::Mostra(pannelloGioco, false);
    MostraFocus(false);
    ui::Mostra(Topbar, false);
    ui::Mostra(Tastiera, false);
    onsetattivo = false;
    treazioneattivo = false;
    pronto_ = false;
    if (Tts* tts = services().tts; tts && tts->is_speaking())
        tts->stop();
    // Needed besides the flags: a PreparaElemento still waiting on a clip would otherwise resume,
    // show the keyboard again and set pronto_ back to true.
    stop_all_sequences();
}

// ---------------------------------------------------------------------------------------------------
// Posting and results

void GestoreDorurir::ConfiguraInvio() {
    // Configured once in start, yet valid for every run: the callbacks capture this object and
    // read the lists, mode and dropdowns when they are called, not now.
    invio = object()->add<InvioRisultati>();
    ConfigurazioneInvio c;
    c.parolaGioco = "dorurir";
    c.record = [this] {
        scrittura::DatiRecord d;
        d.idStudente = StatoApp::idStudenteSelezionato;
        d.quantita = static_cast<int>(listaDaMostrare.size());
        // A saved list leaves the content type unset. The filter values are filled in either way,
        // but Record reads them only when a type is present.
        if (modalitàEsecuzione != kCarica)
            d.contenuto = Contenuto();
        d.filtri = ValoriFiltri();
        d.grafia = ui::TestoScelta(campoGrafia);
        d.compito = ui::TestoScelta(DropdownCompito);
        return scrittura::Record(d);
    };
    c.dettagli = [this] {
        const bool salvata = modalitàEsecuzione == kCarica;
        const std::string contenutoSalvato =
            salvata && liste ? liste::Membro(liste->listaCaricata, "contenuto") : "";
        std::vector<scrittura::Dettaglio> dettagli;
        // The loop follows the word list, and the result lists are read by the same index. An item
        // with no entry in one of them gets 0, an empty text or false.
        for (std::size_t i = 0; i < listaDaMostrare.size(); ++i) {
            scrittura::Dettaglio d;
            d.parola = listaDaMostrare[i];
            d.numSillabe = scrittura::NumSillabe(salvata, Contenuto(), contenutoSalvato, d.parola,
                                                 StatoApp::tabella.GetRowList());
            d.onset = i < listaOnset.size() ? listaOnset[i] : 0;
            d.tr = i < listaTreazione.size() ? listaTreazione[i] : 0;
            d.parolaProdotta = i < listaParolaProdotta.size() ? listaParolaProdotta[i] : std::string();
            d.accuratezza = i < accuratezzaBody.size() && accuratezzaBody[i];
            dettagli.push_back(std::move(d));
        }
        return scrittura::Dettagli(dettagli);
    };
    c.ordineRecord = OrdineIntestazioni::ContentTypePrima;
    c.ordineDettagli = OrdineIntestazioni::AutorizzazionePrima;
    c.caricamento = caricamento;
    c.popUpRiprova = popUpRiprova;
    // The outcome is shown through a sequence because MostraRisultati may have to wait before
    // opening the popup.
    c.fine = [this](EsitoInvio esito) { start_sequence(MostraRisultati(esito), "MostraRisultati"); };
    invio->Configura(std::move(c));
}

// The total counts answered items, so 7 right and 2 wrong give 9; words left out for their length
// are not in it and appear only in the extra line at the end, when NotaEsclusi returns one.
std::string GestoreDorurir::TestoRisultati(EsitoInvio esito) const {
    risultati::Riepilogo r;
    r.corretti = corretti;
    r.totale = corretti + errati;
    r.onset = &listaOnset;
    r.treazione = &listaTreazione;
    r.etichetta = risultati::kParole;
    r.nota = NotaEsito(esito);
    std::string testo = risultati::Testo(r);
    if (const std::string nota = scrittura::NotaEsclusi(esclusi); !nota.empty())
        testo += "\n" + nota;
    return testo;
}

Task GestoreDorurir::MostraRisultati(EsitoInvio esito) {
    // The results are settled by now, so Escape may leave the scene again.
    fineInCorso_ = false;
    ui::Mostra(popUpRiprova, false);
    ScriviPopUp("Risultati", TestoRisultati(esito), TextAlign::Left);
    // After a saved post the popup waits 0.2 s under the loading indicator; a give-up shows it at once.
    if (esito == EsitoInvio::Salvato)
        co_await wait_seconds(0.2);
    ui::Mostra(PopUp, true);
    // The loading indicator goes away only after the popup is up, so the screen is never left
    // without either of them in between.
    MostraCaricamento(caricamento, false);
}

} // namespace nubio
