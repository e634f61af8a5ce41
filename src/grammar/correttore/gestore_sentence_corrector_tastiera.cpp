// The sentence corrector's typed corrections: the keyboard opening on the tapped word, the keys, the typing
// strip, closing, the typed word confirmed and the sentence laid out with it.

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "grammar/correttore/correttore_layout.h"
#include "grammar/correttore/gestore_sentence_corrector.h"
#include "grammar/correttore/regole_correttore.h"
#include "shell/esercizio/righe_parole.h"
#include "shell/esercizio/tastiera.h"
#include "shell/widgets/ui.h"

#include <algorithm>

namespace nubio {

using correttore_layout::kClipConferma;
using correttore_layout::kClipTastiera;

// Lets the child type a correction for a tapped word. The text lives in digitata_: opening fills
// it from the word, the keys change it, and this sequence draws it, laying out the text's parent
// at once and the outer container a frame later, when the inner size is settled. Confirming
// records the typed word and puts it into fraseMostrataSupporto, from which the sentence is laid
// out again. Cancelling and confirming both end in GestioneAnnullaParolaDaScrivere, which closes
// the keyboard and brings back the confirm button.
Task GestoreSentenceCorrector::AdattaParolaDaScrivere() {
    ui::ScriviTestoSemplice(parolaDaScrivereText, digitata_);
    if (parolaDaScrivereText)
        engine().rebuild_layout(parolaDaScrivereText->parent());
    co_await wait_end_of_frame();
    if (Object* contenitore = ui::Antenato(parolaDaScrivereText, 2))
        engine().rebuild_layout(contenitore);
}

// Needs parolaSelezionata already set, as GestisciParolaSelezionata does before starting it: the
// typing begins from that word's bare form. On a closed keyboard, the confirm button goes out
// first and the keyboard comes in after it.
Task GestoreSentenceCorrector::AnimazioneAperturaTastiera() {
    Object* conferma = ui::Antenato(buttonConfermaFrase, 1);
    digitata_ = correttore::FormaNuda(righe_parole::Parola(parolaSelezionata));
    start_sequence(AdattaParolaDaScrivere(), "AdattaParolaDaScrivere");
    if (ui::Mostrato(Tastiera)) {
        // Another changed word was tapped while typing: the keyboard stays, now on that word.
        co_await wait_seconds(Durata(conferma, kClipConferma));
        ui::Mostra(conferma, false);
        start_sequence(AdattaParolaDaScrivere(), "AdattaParolaDaScrivere");
        BloccaInput(false);
        co_return;
    }
    BloccaInput(true);
    if (Animation* a = Clip(conferma))
        a->play_backwards(kClipConferma);
    co_await wait_seconds(Durata(conferma, kClipConferma));
    ui::Mostra(conferma, false);
    ui::Mostra(Tastiera, true);
    if (Animation* a = Clip(Tastiera))
        a->play_forwards(kClipTastiera);
    // The first pass ran before the keyboard was shown, so the strip is laid out again now and
    // once more when the clip has ended.
    start_sequence(AdattaParolaDaScrivere(), "AdattaParolaDaScrivere");
    co_await wait_seconds(Durata(Tastiera, kClipTastiera));
    BloccaInput(false);
    ui::Mostra(conferma, false);
    start_sequence(AdattaParolaDaScrivere(), "AdattaParolaDaScrivere");
}

void GestoreSentenceCorrector::GestioneTastiera(Object* tasto) {
    PlayAudioButton();
    // AggiungiLettera may give nothing back; the text and the strip then stay as they were.
    if (const auto nuova = correttore::AggiungiLettera(digitata_, tastiera::Etichetta(tasto))) {
        digitata_ = *nuova;
        start_sequence(AdattaParolaDaScrivere(), "AdattaParolaDaScrivere");
    }
}

void GestoreSentenceCorrector::GestioneCancTastiera() {
    PlayAudioButton();
    if (digitata_.empty())
        return;
    digitata_ = correttore::TogliLettera(digitata_);
    start_sequence(AdattaParolaDaScrivere(), "AdattaParolaDaScrivere");
}

// Closes the keyboard for a cancel and also after a confirmed word. In the second case
// parolaSelezionata is already null, so no word has its colours changed.
Task GestoreSentenceCorrector::GestioneAnnullaParolaDaScrivere() {
    BloccaInput(true);
    if (parolaSelezionata)
        righe_parole::ColoriNormali(parolaSelezionata);
    parolaSelezionata = nullptr;
    if (Animation* a = Clip(Tastiera))
        a->play_backwards(kClipTastiera, 3);
    // The clip runs back at three times its speed, so the wait is a third of its length: 0.6
    // seconds would become 0.2.
    co_await wait_seconds(Durata(Tastiera, kClipTastiera) / 3);
    ui::Mostra(Tastiera, false);
    digitata_.clear();
    ui::ScriviTestoSemplice(parolaDaScrivereText, "");
    Object* conferma = ui::Antenato(buttonConfermaFrase, 1);
    ui::Mostra(conferma, true);
    if (Animation* a = Clip(conferma))
        a->play_forwards(kClipConferma);
    BloccaInput(false);
}

// Does nothing with an empty strip, with no word selected or with a word that is not a target, so
// the keyboard stays open and the recorded answers are unchanged.
void GestoreSentenceCorrector::GestioneConfermaParolaDaScrivere() {
    if (digitata_.empty() || !parolaSelezionata)
        return;
    const auto it = segni_.find(parolaSelezionata);
    if (it == segni_.end() || it->second.posizione < 0)
        return;
    const int posizione = it->second.posizione;
    const std::string mostrata = righe_parole::Parola(parolaSelezionata);
    const int slot = SlotDi(posizione);
    auto& prodotte = listaParolaProdotta[static_cast<std::size_t>(indiceFraseMostrata)];
    const std::string prodotta = correttore::ParolaProdotta(mostrata, digitata_);
    // Written before the check for an unchanged word, so keeping the word also replaces the mark
    // left by the tap with the word itself.
    if (slot >= 0)
        prodotte[static_cast<std::size_t>(slot)] = prodotta;
    if (digitata_ == correttore::FormaNuda(mostrata)) {
        // The child kept the word as it was: the sentence does not change.
        start_sequence(GestioneAnnullaParolaDaScrivere(), "GestioneAnnullaParolaDaScrivere");
        return;
    }
    // Builds on the corrections already made in this sentence. Starting from listaDaMostrare each
    // time would lose them: after a first word is corrected, confirming a second would bring the
    // first error back.
    const std::string base = fraseMostrataSupporto.empty()
                                 ? listaDaMostrare[static_cast<std::size_t>(indiceFraseMostrata)]
                                 : fraseMostrataSupporto;
    fraseMostrataSupporto = correttore::SostituisciParola(base, posizione, prodotta);
    start_sequence(MostraFraseModificata(), "MostraFraseModificata");
}

Task GestoreSentenceCorrector::MostraFraseModificata() {
    BloccaInput(true);
    righe_parole::Attiva(ScenaMostraFrase, false);
    // Collected before Disponi, which empties segni_. The word just typed stays among the open
    // ones, so it can be tapped and corrected again.
    std::vector<int> aperte;
    int k = 0;
    for (Object* p : righe_parole::PostiMostrati(ScenaMostraFrase)) {
        if (segni_.count(p) && segni_[p].posizione >= 0)
            aperte.push_back(k);
        ++k;
    }
    Disponi(correttore::Parole(fraseMostrataSupporto), aperte);
    // The typed word's slot was laid out anew; the closing below has no word to give back its colours.
    parolaSelezionata = nullptr;
    co_await wait_end_of_frame();
    // The sentence now differs from its first layout, so there is something to restore;
    // MostraFrase switches the button off again.
    ui::Interagibile(buttonRipristinaFrase, true);
    righe_parole::Attiva(ScenaMostraFrase, true);
    start_sequence(GestioneAnnullaParolaDaScrivere(), "GestioneAnnullaParolaDaScrivere");
}

} // namespace nubio
