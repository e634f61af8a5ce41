// The sentence corrector's scoring: a confirmed sentence with its stars and sound, the next sentence, the end
// of the run, the posting under "sentence", the results popup and the hidden exit's stop.

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "grammar/correttore/correttore_layout.h"
#include "grammar/correttore/gestore_sentence_corrector.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/esercizio/invio_risultati.h"
#include "shell/esercizio/pannelli.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/esercizio/risultati.h"
#include "shell/sessione/caricamento.h"
#include "shell/sessione/stato_app.h"
#include "shell/widgets/scurisci.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

using correttore_layout::kClipConferma;

namespace {

// Scores each confirmed sentence and closes the run. GestioneConfermaFrase stops the clocks,
// counts the missed words, shows the stars, then moves indiceFraseMostrata on to the next sentence
// or to FineCorsa. From there ApriPopupFine starts the posting, whose final callback opens the
// results popup. The record and details are put together from the run's members when the posting
// asks for them, so those must stay untouched until then. The hidden exit, esci, stops everything
// half way without starting a posting.
constexpr double kAttesaStelle = 2.0;
const Color kArancione = Color::rgb255(0xFF, 0x92, 0x03);

// Gives null both for a missing object and for one without the component, so callers test just the
// result.
Scurisci* Velo(Object* o) {
    return o ? o->get<Scurisci>() : nullptr;
}

} // namespace

// Leaves exactly one onset and one reaction time for the sentence, since a value is added only
// while the list's size equals its index. At index 2 with two onsets stored, a third is added; if
// a tap already stored it, nothing happens. A sentence confirmed without a tap gets the time run
// so far as its onset.
void GestoreSentenceCorrector::FermaOrologi() {
    const std::size_t i = static_cast<std::size_t>(indiceFraseMostrata);
    if (onsetattivo && listaOnset.size() == i)
        listaOnset.push_back(GestoreProve::Millisecondi(onset));
    if (treazioneattivo && listaTreazione.size() == i)
        listaTreazione.push_back(GestoreProve::Millisecondi(treazione));
    // A sentence whose onset was taken before a restore and never again still has exactly one of each.
    if (listaOnset.size() == i)
        listaOnset.push_back(GestoreProve::Millisecondi(onset));
    if (listaTreazione.size() == i)
        listaTreazione.push_back(GestoreProve::Millisecondi(treazione));
    onsetattivo = false;
    treazioneattivo = false;
}

Task GestoreSentenceCorrector::GestioneConfermaFrase() {
    // Input stays locked through the stars and the waits; MostraFrase or FineCorsa opens it again.
    BloccaInput(true);
    FermaOrologi();
    const std::size_t i = static_cast<std::size_t>(indiceFraseMostrata);
    std::vector<std::string> mostrate;
    int trovate = 0;
    for (Object* p : righe_parole::PostiMostrati(ScenaMostraFrase)) {
        // A word no longer in its normal colours counts as found. The count has to be taken here,
        // because the next line resets the colours.
        if (!righe_parole::TestoNormale(p)) {
            righe_parole::ColoriNormali(p);
            ++trovate;
        }
        mostrate.push_back(righe_parole::Parola(p));
    }
    const int n = static_cast<int>(listaParolaTarget[i].size());
    // In the apostrophe case the marks decide: 3 targets with 2 highlighted words leave 1 missed.
    // Otherwise the words on screen are compared with the right sentence, so what was typed counts
    // and not the tap alone.
    const int m = correttore::CasoApostrofo(impostazioniCorsa)
                      ? n - trovate
                      : correttore::Mancate(mostrate, correttore::Parole(listaGiuste[i]));
    const correttore::Punteggio punti = correttore::Punteggia(n, m);
    for (int k = 0; Stelle && k < static_cast<int>(Stelle->child_count()); ++k) {
        Object* stella = Stelle->child(static_cast<std::size_t>(k));
        // Stars fill from the first child, the orange ones in front: with stelle 3 and arancioni
        // 1, the first is orange, the next two white and the others hidden. The colour is written
        // each time because the last sentence may have left another.
        stella->set_active(k < punti.stelle);
        if (auto* img = stella->get<Image>())
            img->color = k < punti.arancioni ? kArancione : Color{1, 1, 1, 1};
    }
    ui::Mostra(Stelle, punti.stelle > 0);
    (punti.corretta ? corretti : errati) += 1;
    ui::Suona(ScenaGioco, punti.suono, punti.tono);
    Object* conferma = ui::Antenato(buttonConfermaFrase, 1);
    if (Animation* a = Clip(conferma))
        a->play_backwards(kClipConferma);
    // The button is hidden only after its closing clip has had time to play.
    co_await wait_seconds(Durata(conferma, kClipConferma));
    ui::Mostra(conferma, false);
    co_await wait_seconds(kAttesaStelle);
    ui::Mostra(Stelle, false);
    // Moves on only after the waits, because everything above, and the taps' own records, use this
    // index for the sentence just confirmed.
    ++indiceFraseMostrata;
    if (static_cast<std::size_t>(indiceFraseMostrata) < listaDaMostrare.size()) {
        // Waits for the new layout, so the sound comes when the sentence is on screen and can be
        // tapped.
        co_await MostraFrase();
        ui::Suona(ScenaGioco, correttore::kSuonoProssimaFrase, 1);
    } else {
        FineCorsa();
    }
}

void GestoreSentenceCorrector::FineCorsa() {
    ui::Mostra(ScenaGioco, false);
    ui::Mostra(ScenaMostraFrase, false);
    ui::Mostra(Tastiera, false);
    // The result is not looked at here: the run is over whatever the exit control answers, whereas
    // esci goes on only if it is true.
    uscita->Esci();
    if (uscita->immagine)
        uscita->immagine->color = {1, 1, 1, 0};
    if (Scurisci* s = Velo(ScurisciSfondo))
        s->Attiva(false);
    BloccaInput(false);
    start_sequence(ApriPopupFine(), "ApriPopupFine");
    // Uses the mode copied at the start of the run, so the return goes to the place this run came
    // from even if modalità has changed since.
    if (modalitàCorsa_ == "Carica")
        start_sequence(ApriScenaMenu(), "ApriScenaMenu");
    else
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
}

Task GestoreSentenceCorrector::ApriPopupFine() {
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ScenaGioco, false);
    uscita->Esci();
    if (uscita->immagine)
        uscita->immagine->color = {1, 1, 1, 0};
    // FineCorsa switched this off; it goes on again just before the posting starts.
    if (Scurisci* s = Velo(ScurisciSfondo))
        s->Attiva(true);
    // The results popup is opened by the callback at the end of the posting, so without invio it
    // does not appear.
    if (invio)
        invio->Avvia();
}

void GestoreSentenceCorrector::ConfiguraInvio() {
    invio = object()->add<InvioRisultati>();
    ConfigurazioneInvio c;
    c.parolaGioco = "sentence";
    c.record = [this] {
        correttore::DatiRecord d;
        d.userId = StatoApp::idStudenteSelezionato;
        // Set for a run on newly generated sentences, not for one on a saved list.
        d.crea = modalitàCorsa_ != "Carica";
        d.impostazioni = impostazioniCorsa;
        d.compito = ui::IndiceScelta(DropdownCompito);
        d.quantita = static_cast<int>(listaDaMostrare.size());
        d.grafia = ui::IndiceScelta(DropdownGrafia);
        return correttore::Record(d);
    };
    c.dettagli = [this] {
        std::vector<correttore::FraseCorsa> frasi;
        for (std::size_t i = 0; i < listaDaMostrare.size(); ++i) {
            correttore::FraseCorsa f;
            f.target = listaParolaTarget[i];
            f.prodotte = listaParolaProdotta[i];
            f.tocchiErrati = listaNumTocchiErrati[i];
            // A sentence without a stored time is sent with 0, so the details always hold one
            // entry per sentence of the run.
            f.onset = i < listaOnset.size() ? listaOnset[i] : 0;
            f.tr = i < listaTreazione.size() ? listaTreazione[i] : 0;
            frasi.push_back(std::move(f));
        }
        return correttore::Dettagli(frasi);
    };
    c.ordineRecord = OrdineIntestazioni::ContentTypePrima;
    c.ordineDettagli = OrdineIntestazioni::ContentTypePrima;
    c.caricamento = caricamento;
    c.popUpRiprova = popUpRiprova;
    c.fine = [this](EsitoInvio esito) {
        MostraCaricamento(caricamento, false);
        // Must be set before MostraRisultati starts, since TestoRiepilogo puts the note into the
        // text.
        nota_ = NotaEsito(esito);
        start_sequence(MostraRisultati(), "MostraRisultati");
    };
    invio->Configura(std::move(c));
}

std::string GestoreSentenceCorrector::TestoRiepilogo() const {
    risultati::Riepilogo r;
    r.corretti = corretti;
    // The total counts confirmed sentences: 7 right and 3 wrong give 10.
    r.totale = corretti + errati;
    // The summary points at the member lists without copying them, which holds because the text is
    // made before this method returns.
    r.onset = &listaOnset;
    r.treazione = &listaTreazione;
    r.etichetta = risultati::kFrasi;
    r.nota = nota_;
    return risultati::Testo(r);
}

Task GestoreSentenceCorrector::MostraRisultati() {
    if (modalitàCorsa_ == "Carica")
        start_sequence(ApriScenaMenu(), "ApriScenaMenu");
    else
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
    // The text is ready before the wait, so the popup never opens with an old message.
    pannelli::ScriviMessaggio(PopUp, "Risultati", TestoRiepilogo());
    co_await wait_seconds(0.2);
    ui::Mostra(PopUp, true);
}

void GestoreSentenceCorrector::esci() {
    if (!uscita->Esci())
        return;
    ui::Mostra(ScenaGioco, false);
    ui::Mostra(ScenaMostraFrase, false);
    ui::Mostra(Tastiera, false);
    ui::Mostra(ui::Antenato(buttonConfermaFrase, 1), false);
    ui::Mostra(Stelle, false);
    if (parolaSelezionata)
        righe_parole::ColoriNormali(parolaSelezionata);
    parolaSelezionata = nullptr;
    onsetattivo = false;
    treazioneattivo = false;
    // Has to come before the scene sequence below, which it would otherwise stop as well. It also
    // ends a pending confirm, which could still move the index or show the next sentence.
    stop_all_sequences();
    // A sequence stopped half way must not leave the screen without input.
    BloccaInput(false);
    if (modalitàCorsa_ == "Carica")
        start_sequence(ApriScenaMenu(), "ApriScenaMenu");
    else
        start_sequence(ApriScenaFiltri(), "ApriScenaFiltri");
}

} // namespace nubio
