// The comprehension run: the passage shown and spoken with its reading time, the questions, the results.

#include "reading/comprensione/gestore_comprensione.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reading/domande_brano.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/platform/text.h"
#include "shell/platform/tts.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/ui.h"

#include <memory>

namespace nubio {

namespace rc = regole_comprensione;

using domande_brano::NuovoGeneratore;

Task GestoreComprensione::ApriScenaMostraBrano() {
    FermaVoce();
    // A new passage starts its own reading time: opening the questions before the speech begins gives no
    // speed rather than the previous run's time.
    tempoLetturaAttivo = false;
    tempoLettura = 0;
    co_await wait_seconds(ui::kAttesaBreve);
    // Checked after the wait, because the selection may have been dropped in the meantime.
    if (!branoSelezionato)
        co_return;
    ui::Mostra(titoloComprensione, false);
    const auto presentazione = rc::PresentazioneDi(ui::IndiceScelta(DropdownModalitàDiPresentazione));
    // Kept for the end of the run, where ProssimaDomanda works out the speed from it without
    // reading the dropdown again.
    presentazioneProva = presentazione;
    std::string testo;
    if (presentazione == rc::Presentazione::SoloAscolto) {
        ui::Mostra(imageSoloUditivo[1], true);
        // Listening only: nothing to read on screen, not even the title, on a plain white page.
        ui::ScriviTesto(titoloBranoDaMostrare, "");
        if (Image* s = sfondoBranoDaMostrare ? sfondoBranoDaMostrare->get<Image>() : nullptr)
            s->color = Color{1, 1, 1, 1};
    } else {
        ui::Mostra(imageSoloUditivo[1], false);
        // Choice 1 shows the passage in capitals. Only the shown copy changes: the speech and the
        // syllable count use the passage's own text.
        testo = ui::IndiceScelta(DropdownGrafia) == 1 ? italian_upper(branoSelezionato->testo)
                                                      : branoSelezionato->testo;
        Text* anteprima = ui::TestoDi(testoAnteprimaImpostazioni);
        Text* mostrato = ui::TestoDi(testoBranoDaMostrare);
        // Size and colours are taken from the settings preview and not from the dropdowns, so the
        // page looks as the preview did.
        if (anteprima && mostrato) {
            mostrato->font_size = anteprima->font_size;
            mostrato->color = anteprima->color;
        }
        Image* sfondo = sfondoAnteprimaImpostazioni ? sfondoAnteprimaImpostazioni->get<Image>() : nullptr;
        if (Image* s = sfondoBranoDaMostrare ? sfondoBranoDaMostrare->get<Image>() : nullptr; s && sfondo)
            s->color = sfondo->color;
        ui::ScriviTestoSemplice(titoloBranoDaMostrare, branoSelezionato->titolo);
    }
    // When only listening, testo is still empty here, which wipes the text left by an earlier run.
    ui::ScriviTestoSemplice(testoBranoDaMostrare, testo);
    ui::Mostra(ScenaImpostazioni, false);
    ui::Mostra(ScenaMostraBrano, true);
    if (presentazione == rc::Presentazione::Testo) {
        ui::Mostra(playButton ? playButton->parent() : nullptr, false);
    } else {
        // Both buttons are off during the pause before the speech. Then only stop is turned on, as
        // play has no use while the voice is speaking.
        ui::Interagibile(playButton, false);
        ui::Interagibile(stopButton, false);
        ui::Mostra(playButton ? playButton->parent() : nullptr, true);
        ScorriInCima(testoBranoDaMostrare, 3);
        co_await wait_seconds(1);
        ui::Interagibile(stopButton, true);
        Parla(branoSelezionato->testo);
    }
    ScorriInCima(testoBranoDaMostrare, 3);
    // The time starts last, so the one-second pause before the speech is not counted as reading.
    tempoLettura = 0;
    tempoLetturaAttivo = true;
}

// Speaks the whole passage from its beginning, not from where it was stopped. Play and stop are
// kept opposite: one is on while the other is off.
void GestoreComprensione::PlayVoce() {
    if (branoSelezionato)
        Parla(branoSelezionato->testo);
    ui::Interagibile(playButton, false);
    ui::Interagibile(stopButton, true);
}

void GestoreComprensione::StopVoce() {
    // The buttons change over even when there is no speech service to stop.
    if (Tts* tts = services().tts)
        tts->stop();
    ui::Interagibile(playButton, true);
    ui::Interagibile(stopButton, false);
}

Task GestoreComprensione::ApriScenaMostraDomande() {
    // Stopped before the wait, so the delay after the tap does not lengthen the reading time.
    tempoLetturaAttivo = false;
    co_await wait_seconds(ui::kAttesaBreve);
    FermaVoce();
    // A speech that has not begun never begins: the passage's step sequence ends here (this one has no wait
    // left, so it runs to its end).
    FermaSequenze();
    if (!branoSelezionato)
        co_return;
    if (branoSelezionato->listaDomande.empty()) {
        // Only a damaged table row can come without questions: the run cannot go on.
        MostraToast("Questo brano non ha domande");
        co_return;
    }
    auto generatore = NuovoGeneratore();
    listaDomandeScelte.clear();
    // The chosen questions are pointers into the selected passage, not copies, so the passage must
    // stay in place for the whole run.
    for (int i : domande_brano::Estrai(static_cast<int>(branoSelezionato->listaDomande.size()),
                                       domande_brano::PickDa(*generatore)))
        listaDomandeScelte.push_back(&branoSelezionato->listaDomande[static_cast<std::size_t>(i)]);
    domandeErrate = 0;
    nDomandaAttuale = 0;
    domandeCorrette = 0;
    // There is no way back during the questions; ProssimaDomanda shows the button again with the
    // results.
    ui::Mostra(indietroButton ? indietroButton->parent() : nullptr, false);
    AzzeraRisposte();
    // The first question's answers come from the generator that drew the questions.
    risposteMostrate_.clear();
    const Domanda& prima = *listaDomandeScelte[0];
    risposteMostrate_ = domande_brano::OrdinaRisposte({prima.a, prima.b, prima.c, prima.d},
                                                      domande_brano::PickDa(*generatore));
    // False keeps the order of answers just drawn; true would draw another one from a new
    // generator.
    MostraDomanda(false);
    // A run of a single question is already at its last one, so the button starts as "Termina".
    ui::ScriviTesto(ui::Figlio(avantiDomandaButton, 0), DomandeDellaProva() == 1 ? "Termina" : "Avanti");
    ui::Mostra(ScenaMostraBrano, false);
    ui::Mostra(ScenaMostraDomande, true);
    ScorriInCima(testoDomanda, 3);
}

// Shows the question at nDomandaAttuale, which counts from 0 while the counter on screen counts
// from 1: index 2 of five is shown as question 3.
void GestoreComprensione::MostraDomanda(bool nuovoGeneratore) {
    const Domanda& d = *listaDomandeScelte[static_cast<std::size_t>(nDomandaAttuale)];
    ui::ScriviTesto(ui::Figlio(ScenaMostraDomande, 0),
                    domande_brano::Contatore(nDomandaAttuale + 1, DomandeDellaProva()));
    ui::ScriviTestoSemplice(testoDomanda, d.testo);
    if (nuovoGeneratore) {
        auto generatore = NuovoGeneratore();
        risposteMostrate_ =
            domande_brano::OrdinaRisposte({d.a, d.b, d.c, d.d}, domande_brano::PickDa(*generatore));
    }
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < testoAlternativeDomande.size() && i < risposteMostrate_.size(); ++i)
        ui::ScriviTestoSemplice(testoAlternativeDomande[i], risposteMostrate_[i]);
    // If the right answer is not among those shown there is no button for it, and an empty name is
    // logged.
    const Object* giusta = BottoneRisposta(domande_brano::IndiceCorretta(risposteMostrate_, d.corretta));
    log_info(domande_brano::RigaRegistro("Comprensione", nDomandaAttuale + 1,
                                         giusta ? giusta->name() : std::string()));
}

void GestoreComprensione::SelezionaDomanda(int risposta) {
    if (risposta < 0 || risposta >= static_cast<int>(risposteMostrate_.size()) || listaDomandeScelte.empty())
        return;
    // All the buttons go off at the first answer, so each question adds exactly one to the two
    // counters. ProssimaDomanda relies on that sum.
    for (int i = 0; i < static_cast<int>(testoAlternativeDomande.size()); ++i)
        ui::Interagibile(BottoneRisposta(i), false);
    const Domanda& d = *listaDomandeScelte[static_cast<std::size_t>(nDomandaAttuale)];
    const int giusta = domande_brano::IndiceCorretta(risposteMostrate_, d.corretta);
    // Answers are compared by their text, not by their position, so the shuffled order does not
    // matter and two identical right answers would both count.
    if (risposteMostrate_[static_cast<std::size_t>(risposta)] == d.corretta) {
        if (Image* i = BottoneRisposta(risposta) ? BottoneRisposta(risposta)->get<Image>() : nullptr)
            i->color = rc::kColoreRispostaGiusta;
        ++domandeCorrette;
    } else {
        // A mistake marks the tapped answer and also colours the right one, so that both are seen
        // together.
        ui::Mostra(MarcatoreRisposta(risposta), true);
        ++domandeErrate;
        if (giusta >= 0)
            if (Image* i = BottoneRisposta(giusta) ? BottoneRisposta(giusta)->get<Image>() : nullptr)
                i->color = rc::kColoreRispostaGiusta;
    }
}

void GestoreComprensione::ProssimaDomanda() {
    // Answers given are compared with the question's index. On the third question the index is 2:
    // with two answers given, 2 <= 2 stops here; after the third, 3 <= 2 is false and the run goes
    // on.
    if (domandeCorrette + domandeErrate <= nDomandaAttuale) {
        MostraToast("Per proseguire è necessario rispondere alla domanda");
        return;
    }
    AzzeraRisposte();
    if (nDomandaAttuale >= DomandeDellaProva() - 1) {
        // Syllables and speed are worked out while the passage is still selected, as the
        // deselection below gives it up.
        const int sillabe =
            branoSelezionato ? static_cast<int>(dividiBranoInSillabe(branoSelezionato->testo).size()) : 0;
        const auto velocità = rc::VelocitàDellaProva(presentazioneProva, sillabe, tempoLettura);
        DeselezionaBrano();
        ui::Mostra(ScenaMostraDomande, false);
        ui::Mostra(titoloComprensione, true);
        ui::Mostra(indietroButton ? indietroButton->parent() : nullptr, true);
        ui::Mostra(ScenaListaBrani, true);
        start_sequence(ApriPopup("Risultati", rc::TestoRisultati(domandeCorrette, domandeErrate, velocità)),
                       "ApriPopup");
        return;
    }
    ++nDomandaAttuale;
    // With five questions the label changes when the index goes from 3 to 4, the last one.
    if (nDomandaAttuale == DomandeDellaProva() - 1)
        ui::ScriviTesto(ui::Figlio(avantiDomandaButton, 0), "Termina");
    MostraDomanda(true);
    ScorriInCima(testoDomanda, 3);
}

// Undoes what SelezionaDomanda did to the buttons, colours and markers; without it the next
// question would open with its answers locked.
void GestoreComprensione::AzzeraRisposte() {
    for (int i = 0; i < static_cast<int>(testoAlternativeDomande.size()); ++i) {
        ui::Interagibile(BottoneRisposta(i), true);
        if (Image* img = BottoneRisposta(i) ? BottoneRisposta(i)->get<Image>() : nullptr)
            img->color = rc::kColoreRisposta;
        ui::Mostra(MarcatoreRisposta(i), false);
    }
}

// An index out of range gives null, so callers can pass a negative result of IndiceCorretta as it
// is.
Object* GestoreComprensione::BottoneRisposta(int i) const {
    return i >= 0 && i < static_cast<int>(testoAlternativeDomande.size())
               ? BottoneDi(testoAlternativeDomande[i])
               : nullptr;
}

Object* GestoreComprensione::MarcatoreRisposta(int i) const {
    return i >= 0 && i < static_cast<int>(testoAlternativeDomande.size())
               ? MarcatoreDi(testoAlternativeDomande[i])
               : nullptr;
}

} // namespace nubio
