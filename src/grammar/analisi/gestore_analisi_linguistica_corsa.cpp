// The linguistic analysis's run: its start, the layout of a sentence in chunks, the taps, the confirm with
// its marks and feedback, the end of the run and the results popup.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "grammar/analisi/analisi_layout.h"
#include "grammar/analisi/codici_analisi.h"
#include "grammar/analisi/gestore_analisi_linguistica.h"
#include "grammar/analisi/struttura_analisi.h"
#include "shell/esercizio/esercizio_layout.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/esercizio/risultati.h"
#include "shell/widgets/popup_gesture.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

namespace nubio {

using analisi_layout::kClipConferma;

namespace {

constexpr double kAttesaMarche = 2.0;
constexpr double kAttesaFeedback = 2.0;
const Color kVerde{0, 1, 0, 1};
const Color kRosso{1, 0, 0, 1};
// A chunk of no words is still a place to tap: it shows as a blank to fill.
constexpr const char* kPezzoVuoto = "___";
constexpr const char* kContorno = "Immagini/Interfaccia/ButtonOutline";

bool StessoColore(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Scurisci* Velo(Object* o) {
    return o ? o->get<Scurisci>() : nullptr;
}

// A missed chunk of the target: a green outline with its centre left empty, or back to the filled slot.
void Contorno(Object* posto, bool contorno) {
    auto* img = posto ? posto->get<Image>() : nullptr;
    if (!img)
        return;
    img->sprite = contorno ? kContorno : "";
    img->style = contorno ? ImageStyle::Sliced : ImageStyle::Rounded;
}

void Libera(Object* posto) {
    Contorno(posto, false);
    righe_parole::ColoriNormali(posto);
}

} // namespace

// The target has no field of its own: MostraFrase stores it as the name of the instruction's text
// object, and the confirm reads it back from there. Renaming that object during a run would change
// the right answer.
std::string GestoreAnalisiLinguistica::CodiceBersaglio() const {
    return testoConsegna ? testoConsegna->name() : "";
}

std::string GestoreAnalisiLinguistica::CodiceDi(Object* posto) const {
    const auto it = codici_.find(posto);
    // The slot of the final mark is never entered in codici_, so it gets "/" and does not match a
    // two-letter target.
    return it == codici_.end() ? "/" : it->second;
}

void GestoreAnalisiLinguistica::LiberaPosti() {
    // The outlines and colours are reset while the slots still count as shown, before Svuota
    // empties them. The codes go as well, because the map is keyed by slot and a reused slot could
    // otherwise keep the code of the previous sentence.
    for (Object* p : righe_parole::PostiMostrati(ScenaMostraFrase))
        Libera(p);
    righe_parole::Svuota(ScenaMostraFrase);
    codici_.clear();
}

void GestoreAnalisiLinguistica::AvviaMostraLista() {
    // When the gesture popup is due it takes the place of the run. Closing it does not start the
    // run, so "Avanti" has to be tapped again.
    if (PopUpGestureDaMostrare()) {
        start_sequence(ApriPopUpGesture(), "ApriPopUpGesture");
        return;
    }
    ui::Mostra(Indietro, false);
    ui::Mostra(ScenaFiltri, false);
    ui::Mostra(ButtonAvanti, false);
    ui::Mostra(ScenaGioco, true);
    const std::size_t n =
        std::min<std::size_t>(listaFrasiFiltrate.size(), static_cast<std::size_t>(numeroElementi));
    // The run works on its own copy, so indiceFraseMostrata keeps pointing at the same sentences
    // whatever happens to the preview's list.
    listaDaMostrare.assign(listaFrasiFiltrate.begin(),
                           listaFrasiFiltrate.begin() + static_cast<std::ptrdiff_t>(n));
    errati = 0;
    corretti = 0;
    indiceFraseMostrata = 0;
    listaOnset.clear();
    listaTreazione.clear();
    start_sequence(MostraFrase(), "MostraFrase");
}

// Lays out one sentence with input switched off from the first step, and gives input back only
// when the slots, their codes and the instruction are ready. It needs indiceFraseMostrata to be a
// valid index into listaDaMostrare.
Task GestoreAnalisiLinguistica::MostraFrase() {
    BloccaInput(true);
    righe_parole::Attiva(ScenaMostraFrase, false);
    LiberaPosti();
    const int tipo = ui::IndiceScelta(DropdownTipoAnalisi);
    const std::string frase = listaDaMostrare[static_cast<std::size_t>(indiceFraseMostrata)];
    const std::vector<analisi::RigaAnalisi> r = Righe();
    const std::string struttura(analisi::StrutturaDi(r, frase));

    const int elemento = ui::IndiceScelta(DropdownElementoTestuale);
    std::optional<analisi::Bersaglio> b =
        analisi::ScegliBersaglio(struttura, tipo, elemento, [this](int n) { return Estrai(n); });
    if (!b) {
        // The list leaves such sentences out; one that slipped through asks for nothing rather than stop.
        log_warning("linguistic analysis: no element to ask for in \"" + frase + "\" [" + struttura + "]");
        b = analisi::Bersaglio{elemento, ""};
    }
    // Uses the element of the target just chosen, not the dropdown's index, so the instruction and
    // the code stored below describe the same thing.
    ui::ScriviTesto(testoConsegna, analisi::Consegna(tipo, b->elemento));
    if (testoConsegna)
        testoConsegna->set_name(b->codice);

    ui::Mostra(ScenaMostraFrase, true);
    const std::vector<analisi::Pezzo> pezzi = analisi::Pezzi(frase, struttura);
    // One slot per chunk, an elided chunk joined to the next; the sentence's final mark in a slot of its own
    // joined to the last chunk, so a tap on it selects nothing.
    const analisi::Disposizione d = analisi::Disponi(pezzi, kPezzoVuoto);
    const float larghezza = ScenaMostraFrase ? ScenaMostraFrase->rect_size().x : righe_parole::kLimiteACapo;
    const std::vector<Object*> posti =
        righe_parole::Disponi(engine(), ScenaMostraFrase, d.testi, {larghezza, true}, d.unite);
    std::string riga = "AnalisiLinguistica: sentence " + std::to_string(indiceFraseMostrata + 1) +
                       ", target '" + b->codice + "':";
    for (std::size_t i = 0; i < posti.size(); ++i) {
        // Skipped without closing the gap, because posti and d.pezzo are read with the same index
        // i.
        if (!posti[i])
            continue;
        // Gives the chunk shown in this slot. A negative value marks the slot of the final mark,
        // which can't be tapped and gets no code.
        const int k = d.pezzo[i];
        ui::Interagibile(posti[i], k >= 0);
        if (k < 0)
            continue;
        const analisi::Pezzo& p = pezzi[static_cast<std::size_t>(k)];
        codici_[posti[i]] = p.codice;
        riga += " " + posti[i]->parent()->name() + "/" + posti[i]->name() + " '" + p.testo + "' " + p.codice +
                ";";
    }
    // Where each chunk stands, so a seeded flow knows what to tap.
    log_info(riga);
    co_await wait_end_of_frame();

    Object* conferma = ui::Antenato(buttonConfermaFrase, 1);
    if (Animation* a = conferma ? conferma->get<Animation>() : nullptr) {
        // The previous confirm played this clip backwards, so speed and time are set again to make
        // the button come in from the start.
        a->set_speed(kClipConferma, 1);
        a->set_time(kClipConferma, 0);
        a->play(kClipConferma);
    }
    ui::Mostra(conferma, true);
    righe_parole::Attiva(ScenaMostraFrase, true);
    // The clocks are zeroed here but switched on only after input is released, so the time spent
    // on the layout is not counted as the child's.
    onset = 0;
    treazione = 0;
    Parla(ui::LeggiTesto(testoConsegna));
    BloccaInput(false);
    onsetattivo = true;
    treazioneattivo = true;
}

void GestoreAnalisiLinguistica::GestisciParolaSelezionata(Object* posto) {
    Suona();
    // Only the first tap on a sentence records an onset; later taps, including those that undo a
    // choice, find the flag already off.
    if (onsetattivo) {
        onsetattivo = false;
        listaOnset.push_back(GestoreProve::Millisecondi(onset));
    }
    auto* img = posto ? posto->get<Image>() : nullptr;
    // The slot's background colour is the only record of whether it is selected, so a second tap
    // undoes the first. Anything else that paints a slot during the answer would disturb this.
    if (img && StessoColore(img->color, righe_parole::kSfondoEvidenziato))
        righe_parole::ColoriNormali(posto);
    else
        righe_parole::Evidenzia(posto);
}

void GestoreAnalisiLinguistica::FermaOrologi() {
    // Still running only when the child confirms without tapping a chunk. The onset is then taken
    // at the confirm, and as both clocks started together the two lists get the same value and
    // stay at one entry per confirmed sentence.
    if (onsetattivo) {
        onsetattivo = false;
        listaOnset.push_back(GestoreProve::Millisecondi(onset));
    }
    if (treazioneattivo) {
        treazioneattivo = false;
        listaTreazione.push_back(GestoreProve::Millisecondi(treazione));
    }
}

Task GestoreAnalisiLinguistica::GestioneConfermaFrase() {
    co_await wait_end_of_frame();
    // Input stays off while the marks and the feedback are shown; if another sentence follows,
    // MostraFrase switches it on again.
    BloccaInput(true);
    FermaOrologi();
    const std::string bersaglio = CodiceBersaglio();
    int errori = 0;
    const std::vector<Object*> posti = righe_parole::PostiMostrati(ScenaMostraFrase);
    for (Object* p : posti) {
        // Compares two facts about the slot: whether it was tapped, read from its text colour
        // being no longer the normal one, and whether its code is the target.
        const analisi::Marca m = analisi::Marcatura(!righe_parole::TestoNormale(p), CodiceDi(p) == bersaglio);
        switch (m) {
        case analisi::Marca::Giusta:
            righe_parole::Colora(p, kVerde, righe_parole::kTestoEvidenziato);
            break;
        case analisi::Marca::Sbagliata:
            righe_parole::Colora(p, kRosso, righe_parole::kTestoEvidenziato);
            break;
        case analisi::Marca::Mancata:
            Contorno(p, true);
            righe_parole::Colora(p, kVerde, righe_parole::kTestoNormale);
            break;
        case analisi::Marca::Nessuna:
            break;
        }
        // One error is enough to count the whole sentence as wrong: errori only has to differ from
        // 0, and its size is not used further.
        errori += analisi::Errore(m) ? 1 : 0;
    }
    Object* conferma = ui::Antenato(buttonConfermaFrase, 1);
    if (Animation* a = conferma ? conferma->get<Animation>() : nullptr)
        a->play_backwards(kClipConferma);
    co_await wait_seconds(kAttesaMarche);

    for (Object* p : posti)
        Libera(p);
    (errori == 0 ? corretti : errati) += 1;
    ui::Suona(ScenaGioco, errori == 0 ? "Audio/Corretto" : "Audio/Errato");
    ui::Mostra(errori == 0 ? FeedbackCorretto : FeedbackErrato, true);
    ui::Mostra(conferma, false);
    co_await wait_seconds(kAttesaFeedback);

    ui::Mostra(FeedbackCorretto, false);
    ui::Mostra(FeedbackErrato, false);
    ++indiceFraseMostrata;
    if (static_cast<std::size_t>(indiceFraseMostrata) < listaDaMostrare.size()) {
        righe_parole::Attiva(ScenaMostraFrase, false);
        LiberaPosti();
        // The next sentence runs as a sequence of its own, and this one ends at once so that it
        // does not fall through to the end of the run.
        start_sequence(MostraFrase(), "MostraFrase");
        co_return;
    }
    ui::Mostra(ScenaGioco, false);
    ui::Mostra(ScenaMostraFrase, false);
    // Takes the armed state away, so that it is not carried over into the next run.
    uscita->Disarma();
    if (Scurisci* s = Velo(ScurisciSfondo))
        s->Attiva(false);
    // The two sequences run side by side: one leads to the results popup while the other brings
    // the filter screen back behind it.
    start_sequence(ApriPopupFine(), "ApriPopupFine");
    start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
}

Task GestoreAnalisiLinguistica::ApriPopupFine() {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ScenaGioco, false);
    uscita->Disarma();
    // The veil was switched off at the end of the last sentence; it comes back here for the popup
    // and is lifted again by WaitChiudi.
    if (Scurisci* s = Velo(ScurisciSfondo))
        s->Attiva(true);
    start_sequence(MostraRisultati(), "MostraRisultati");
}

std::string GestoreAnalisiLinguistica::TestoRisultati() const {
    risultati::Riepilogo r;
    r.corretti = corretti;
    // Counts the sentences confirmed, not those planned: 3 right and 1 wrong give a total of 4.
    r.totale = corretti + errati;
    // The time lists are lent by pointer, which is fine because r does not outlive this call.
    r.onset = &listaOnset;
    r.treazione = &listaTreazione;
    r.etichetta = risultati::kFrasi;
    return risultati::Testo(r);
}

Task GestoreAnalisiLinguistica::MostraRisultati() {
    start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    ui::ScriviTesto(ui::Figlio(ui::Figlio(PopUp, 0), 0), "Risultati");
    // The same PopUp also shows the "Attenzione" message, so the alignment is set here for the
    // results.
    if (Text* t = ui::TestoDi(ui::Figlio(PopUp, 1)))
        t->alignment = TextAlign::Left;
    ui::ScriviTesto(ui::Figlio(PopUp, 1), TestoRisultati());
    // Called once both texts are in place, so the popup is fitted to the final contents, and
    // before it is shown.
    esercizio_layout::AdattaPopUp(PopUp);
    co_await wait_seconds(0.2);
    ui::Mostra(PopUp, true);
}

} // namespace nubio
