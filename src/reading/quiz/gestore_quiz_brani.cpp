// The passage quizzes: class and passage, the passage with its narration and mascot, the questions.

#include "reading/quiz/gestore_quiz_brani.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reading/domande_brano.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/platform/tts.h"
#include "shell/sessione/sessione.h"
#include "shell/widgets/ui.h"

#include <memory>

namespace nubio {

using domande_brano::NuovoGeneratore;

// The order matters: Collega binds handlers to the objects found just before it, and
// CaricaBraniDefault reads the class from campoClasse and fills the list that TrovaComuni located.
void GestoreQuizBrani::start() {
    TrovaComuni();
    TrovaOggetti();
    gufo[0] = regole_quiz::PercorsoImmagine(variante_, Dati().primoFotogramma);
    gufo[1] = regole_quiz::PercorsoImmagine(variante_, Dati().secondoFotogramma);
    Collega();
    CaricaBraniDefault();
}

void GestoreQuizBrani::TrovaOggetti() {
    campoClasse = Trova("campoClasse");
    indietroButton = Trova("indietroButton");
    ScenaListaBrani = Trova("ScenaListaBrani");
    buttonUsaQuestoBrano = Trova("buttonUsaQuestoBrano");
    ScenaMostraBrano = Trova("ScenaMostraBrano");
    titoloBranoDaMostrare = Trova("titoloBranoDaMostrare");
    // The passage's text: in the scroll view that is the second child of the panel's first child.
    testoBrano = ui::Figlio(ui::Figlio(ui::Figlio(ui::Figlio(ui::Figlio(ScenaMostraBrano, 0), 1), 0), 0), 0);
    playButton = Trova("playButton");
    stopButton = Trova("stopButton");
    vaiAlleDomandeButton = Trova("vaiAlleDomandeButton");
    ScenaMostraDomande = Trova("ScenaMostraDomande");
    testoDomanda = Trova("testoDomanda");
    playDomanda = Trova("playDomanda");
    stopDomanda = Trova("stopDomanda");
    const char* lettere[3] = {"A", "B", "C"};
    testoAlternativeDomande.clear();
    for (int i = 0; i < 3; ++i) {
        playRisposta[i] = Trova(std::string("play") + lettere[i]);
        stopRisposta[i] = Trova(std::string("stop") + lettere[i]);
        // The answer buttons are searched below the question panel only, not in the whole scene as
        // Trova does.
        Object* b = ScenaMostraDomande
                        ? ScenaMostraDomande->find_descendant("Risposta" + std::string(lettere[i]))
                        : nullptr;
        // A missing button still adds a null entry, so the vector has three elements and the loops
        // over 0..2 can index it without a size check.
        testoAlternativeDomande.push_back(ui::Figlio(b, 0));
    }
    avantiDomandaButton = Trova("avantiDomandaButton");
    Gufo = Trova("Gufo");
    Sfondo = Trova("Sfondo");
    gestureUscita = Trova("gestureUscita");
    Object* v = Trova("voce");
    voce = v ? v->get<AudioSource>() : nullptr;
}

void GestoreQuizBrani::Collega() {
    ui::SuTocco(indietroButton, "indietroButton", [this] { CambiaScenaIndietro(); });
    ui::SuTocco(vaiAlleDomandeButton, "vaiAlleDomandeButton",
                [this] { start_sequence(ApriScenaMostraDomande(), "MostraDomande"); });
    ui::SuTocco(avantiDomandaButton, "avantiDomandaButton", [this] { ProssimaDomanda(); });
    ui::SuTocco(playButton, "playButton", [this] { PlayVoce(); });
    ui::SuTocco(stopButton, "stopButton", [this] { StopVoce(); });
    ui::SuTocco(playDomanda, "playDomanda", [this] { PlayDomanda(); });
    ui::SuTocco(stopDomanda, "stopDomanda", [this] { StopDomanda(); });
    for (int i = 0; i < 3; ++i) {
        ui::SuTocco(playRisposta[i], "playRisposta", [this, i] { PlayRisposta(i); });
        ui::SuTocco(stopRisposta[i], "stopRisposta", [this, i] { StopRisposta(i); });
        // BottoneRisposta gets the button as the parent of the answer text, so
        // testoAlternativeDomande must be filled by now.
        ui::SuTocco(BottoneRisposta(i), "Risposta", [this, i] { SelezionaDomanda(i); });
    }
    ui::SuTocco(buttonUsaQuestoBrano, "buttonUsaQuestoBrano",
                [this] { start_sequence(ApriScenaMostraBrano(), "MostraBrano"); });
    // Another class means another table, so the list is rebuilt and the selection dropped.
    if (Dropdown* d = ui::Scelta(campoClasse))
        d->on_value_changed.add([this](int) { CaricaBraniDefault(); });
}

void GestoreQuizBrani::on_destroy() {
    // The speech service does not belong to this screen, so a text still being spoken is cut here
    // rather than left running after the screen is gone.
    FermaParlato();
}

std::string GestoreQuizBrani::ClasseScelta() const {
    return ui::TestoScelta(campoClasse);
}

// ---------------------------------------------------------------------------------------------------
// The passage list

void GestoreQuizBrani::CaricaBraniDefault() {
    // List and selection are cleared before the table is looked up, so a class without a table
    // leaves an empty list and a null branoSelezionato instead of the previous class's passages.
    elenco.Svuota();
    DeselezionaBrano();
    BraniCantastorie* tabella = regole_quiz::TabellaDi(variante_, ClasseScelta());
    if (!tabella)
        return;
    for (const Brano& brano : tabella->GetBranoList()) {
        // The handler keeps this pointer, not a copy, and branoSelezionato and listaDomandeScelte
        // later point at the same data. The passages must therefore stay in place for as long as
        // the screen uses them.
        const Brano* b = &brano;
        elenco.Aggiungi("Default", b->titolo, [this, b](Object* voce) {
            ui::Mostra(elenco.buttonEliminaBrano, false);
            MostraAnteprimaBranoScelto(b, voce);
        });
    }
}

void GestoreQuizBrani::MostraAnteprimaBranoScelto(const Brano* brano, Object* voce) {
    elenco.Seleziona(voce, brano->titolo, brano->testo);
    branoSelezionato = brano;
}

void GestoreQuizBrani::DeselezionaBrano() {
    elenco.Deseleziona();
    branoSelezionato = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// The passage and its narration

Task GestoreQuizBrani::ApriScenaMostraBrano() {
    // Prepares the whole quiz before showing the passage: questions drawn, counters at zero, first
    // question written into the panel that is still hidden. Opening the questions later only has
    // to show that panel, which is also why going back to the passage loses no answers.
    if (!branoSelezionato)
        co_return;
    if (branoSelezionato->listaDomande.empty()) {
        // Only a damaged table row comes without questions: there would be nothing to ask.
        MostraToast("Questo brano non ha domande");
        co_return;
    }
    AzzeraRisposte();
    // One generator serves both the draw of the questions and the first question's answer order,
    // so a seeded generator fixes both. It has to stay alive through MostraDomanda because the
    // picks hold a reference to it.
    auto generatore = NuovoGeneratore();
    listaDomandeScelte.clear();
    // The drawing order becomes the asking order. For 8 questions, picks 6, 2, 6, 0, 7, 1 drop the
    // repeated 6 and ask questions 6, 2, 0, 7, 1.
    for (int i : domande_brano::Estrai(static_cast<int>(branoSelezionato->listaDomande.size()),
                                       domande_brano::PickDa(*generatore)))
        listaDomandeScelte.push_back(&branoSelezionato->listaDomande[static_cast<std::size_t>(i)]);
    nDomandaAttuale = 0;
    domandeCorrette = 0;
    domandeErrate = 0;
    MostraDomanda(false, generatore.get());
    ui::ScriviTestoSemplice(titoloBranoDaMostrare, branoSelezionato->titolo);
    ui::Mostra(Gufo, true);
    ui::Mostra(Sfondo, true);
    ui::Mostra(gestureUscita, true);
    MostraFotogramma(0);
    co_await wait_seconds(ui::kAttesaBreve);
    ui::Mostra(ScenaListaBrani, false);
    // Checked again because the selection can be cleared during the wait, for instance by a change
    // of class.
    ui::ScriviTestoSemplice(testoBrano, branoSelezionato ? branoSelezionato->testo : std::string());
    ui::Mostra(ScenaMostraBrano, true);
    // The scroll view is three levels above the text: content, viewport, view.
    ScorriInCima(testoBrano, 3);
    ui::Interagibile(playButton, true);
    ui::Mostra(playButton ? playButton->parent() : nullptr, true);
    VociBarra(false);
    co_await wait_seconds(1);
}

void GestoreQuizBrani::PlayVoce() {
    if (voce && branoSelezionato) {
        // The narration is found by class and title, with the class read at the moment of the
        // press.
        voce->clip = regole_quiz::PercorsoNarrazione(variante_, ClasseScelta(), branoSelezionato->titolo);
        voce->play();
    }
    ui::Mostra(playButton, false);
    ui::Mostra(stopButton, true);
    // An animation still running is stopped first; two loops at once would both flip the frame and
    // spoil the rhythm.
    stop_sequence(animazioneGufoHandle);
    animazioneGufoHandle = start_sequence(animazioneGufo(), "animazioneGufo");
}

Task GestoreQuizBrani::animazioneGufo() {
    // The first flip comes before the first wait, so the mascot moves as soon as play is pressed.
    // Where the mascot does not end with the narration, the loop has no exit of its own and runs
    // until StopVoce or FermaSequenze stops it.
    for (;;) {
        // The storyteller's owl stops as soon as the narration does (keeping the frame it shows).
        if (Dati().mascotteFinisceConLaNarrazione && !(voce && voce->is_playing()))
            co_return;
        // The picture itself holds the state: if it shows gufo[0] the second frame follows,
        // otherwise the first.
        MostraFotogramma(FotogrammaMascotte() == gufo[0] ? 1 : 0);
        co_await wait_seconds(regole_quiz::kPassoMascotte);
    }
}

void GestoreQuizBrani::StopVoce() {
    // Also serves as a reset when panels change, so it has to work with no narration playing: it
    // restores the play button, ends the animation, empties its handle and returns the mascot to
    // its first frame.
    if (voce)
        voce->stop();
    ui::Mostra(playButton, true);
    ui::Mostra(stopButton, false);
    stop_sequence(animazioneGufoHandle);
    animazioneGufoHandle = {};
    MostraFotogramma(0);
}

std::string GestoreQuizBrani::FotogrammaMascotte() const {
    Image* i = Gufo ? Gufo->get<Image>() : nullptr;
    return i ? i->sprite : std::string();
}

void GestoreQuizBrani::MostraFotogramma(int i) {
    if (Image* img = Gufo ? Gufo->get<Image>() : nullptr)
        img->sprite = gufo[i == 0 ? 0 : 1];
}

// ---------------------------------------------------------------------------------------------------
// The questions

void GestoreQuizBrani::MostraDomanda(bool daProssima, RandomGenerator* generatore) {
    // Needs a drawn run and nDomandaAttuale inside it, since the index is not checked here.
    // `daProssima` is false for the first question, written while its panel is hidden; then
    // neither the speech nor the scroll position is touched.
    const Domanda& d = *listaDomandeScelte[static_cast<std::size_t>(nDomandaAttuale)];
    ui::ScriviTesto(ui::Figlio(ScenaMostraDomande, 0),
                    domande_brano::Contatore(nDomandaAttuale + 1, DomandeDellaProva()));
    ui::ScriviTestoSemplice(testoDomanda, d.testo);
    // Owns the generator made when the caller passes none, and keeps it alive until the end of the
    // function, while the pick refers to it.
    std::unique_ptr<RandomGenerator> nuovo;
    if (!generatore) {
        nuovo = NuovoGeneratore();
        generatore = nuovo.get();
    }
    if (daProssima)
        FermaParlato();
    // The shown order is kept because SelezionaDomanda turns a button's position into an answer
    // through it. With a draw of k = 0 the first and third answers swap, giving c, b, a; if
    // `corretta` equals d.a, the right button is then the one at index 2.
    risposteMostrate_ = domande_brano::OrdinaRisposte({d.a, d.b, d.c}, domande_brano::PickDa(*generatore));
    for (std::size_t i = 0; i < testoAlternativeDomande.size() && i < risposteMostrate_.size(); ++i)
        ui::ScriviTestoSemplice(testoAlternativeDomande[i], risposteMostrate_[i]);
    // When no answer matches, index -1 gives a null button and the log line says "nessuna".
    const Object* giusta = BottoneRisposta(domande_brano::IndiceCorretta(risposteMostrate_, d.corretta));
    log_info(domande_brano::RigaRegistro(engine().scene_name(), nDomandaAttuale + 1,
                                         giusta ? giusta->name() : std::string()));
    if (daProssima)
        ScorriInCima(testoDomanda, 4);
}

Task GestoreQuizBrani::ApriScenaMostraDomande() {
    // Narration and mascot stop first, so the voice does not run on over the questions. The
    // question is not written here: it is already in the panel, with any answer given before a
    // return to the passage.
    StopVoce();
    ui::Mostra(Gufo, false);
    ui::Mostra(Sfondo, false);
    ui::Mostra(gestureUscita, false);
    co_await wait_seconds(ui::kAttesaBreve);
    FermaSequenze();
    animazioneGufoHandle = {};
    EtichettaAvanti();
    ui::Mostra(ScenaMostraBrano, false);
    ui::Mostra(ScenaMostraDomande, true);
    ScorriInCima(testoDomanda, 4);
}

// The index starts at 0, so in a run of five the label is "Avanti" up to index 3 and "Termina" at
// index 4.
void GestoreQuizBrani::EtichettaAvanti() {
    // The label follows the question reached, also when the quiz resumes at its last question.
    ui::ScriviTesto(ui::Figlio(avantiDomandaButton, 0),
                    nDomandaAttuale >= DomandeDellaProva() - 1 ? "Termina" : "Avanti");
}

void GestoreQuizBrani::SelezionaDomanda(int risposta) {
    if (risposta < 0 || risposta >= static_cast<int>(risposteMostrate_.size()) || listaDomandeScelte.empty())
        return;
    // All three buttons go off at the first answer, so each question adds one to the counters at
    // most; ProssimaDomanda relies on that.
    for (int i = 0; i < 3; ++i)
        ui::Interagibile(BottoneRisposta(i), false);
    const Domanda& d = *listaDomandeScelte[static_cast<std::size_t>(nDomandaAttuale)];
    Image* premuto = BottoneRisposta(risposta) ? BottoneRisposta(risposta)->get<Image>() : nullptr;
    Text* etichetta = ui::TestoDi(testoAlternativeDomande[static_cast<std::size_t>(risposta)]);
    // Texts are compared, not positions, so two answers with the same text would both count as
    // right.
    if (risposteMostrate_[static_cast<std::size_t>(risposta)] == d.corretta) {
        if (premuto)
            premuto->color = kColoreGiusta;
        // White would not read on the bright green.
        if (etichetta)
            etichetta->color = kColoreRisposta;
        ++domandeCorrette;
    } else {
        if (premuto)
            premuto->color = kColoreSbagliata;
        ++domandeErrate;
        // The marker goes to the right answer, not to the pressed one.
        ui::Mostra(MarcatoreRisposta(domande_brano::IndiceCorretta(risposteMostrate_, d.corretta)), true);
    }
}

void GestoreQuizBrani::ProssimaDomanda() {
    // The two counters together give the number of questions answered. At index 2 they sum to 2
    // until an answer is given, and 2 <= 2 refuses; after the answer the sum is 3 and the quiz
    // moves on.
    if (domandeCorrette + domandeErrate <= nDomandaAttuale) {
        MostraToast("Per proseguire è necessario rispondere alla domanda");
        return;
    }
    // Done ahead of both branches: the buttons must be usable again for the next question as well
    // as for the next run.
    AzzeraRisposte();
    if (nDomandaAttuale >= DomandeDellaProva() - 1) {
        FermaParlato();
        DeselezionaBrano();
        ui::Mostra(ScenaMostraDomande, false);
        ui::Mostra(ScenaListaBrani, true);
        VociBarra(true);
        // The results text is built from the counters right now, while the popup itself appears a
        // moment later over the passage list.
        start_sequence(ApriPopup("Risultati", regole_quiz::TestoRisultati(domandeCorrette, domandeErrate)),
                       "ApriPopup");
        return;
    }
    ++nDomandaAttuale;
    // Comes after the increment because the label depends on the new index.
    EtichettaAvanti();
    MostraDomanda(true, nullptr);
}

// Undoes what SelezionaDomanda changed: buttons off, picture colour, the text colour of a right
// answer and the marker shown after a wrong one.
void GestoreQuizBrani::AzzeraRisposte() {
    for (int i = 0; i < 3; ++i) {
        ui::Interagibile(BottoneRisposta(i), true);
        if (Image* img = BottoneRisposta(i) ? BottoneRisposta(i)->get<Image>() : nullptr)
            img->color = kColoreRisposta;
        if (Text* t = ui::TestoDi(testoAlternativeDomande[static_cast<std::size_t>(i)]))
            t->color = Color{1, 1, 1, 1};
        ui::Mostra(MarcatoreRisposta(i), false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Speaking the question and the answers

void GestoreQuizBrani::ParlaSolo(const std::string& testo) {
    // One speech at a time: a new one cuts the last, so every other text shows its play button again.
    FermaParlato();
    // FermaParlato puts every speech button back to play, so callers switch their own pair to stop
    // only after this call; the other way round their stop button would vanish again.
    Parla(testo);
}

void GestoreQuizBrani::PlayDomanda() {
    if (listaDomandeScelte.empty())
        return;
    ParlaSolo(listaDomandeScelte[static_cast<std::size_t>(nDomandaAttuale)]->testo);
    ui::Mostra(playDomanda, false);
    ui::Mostra(stopDomanda, true);
}

void GestoreQuizBrani::StopDomanda() {
    if (Tts* tts = services().tts)
        tts->stop();
    ui::Mostra(playDomanda, true);
    ui::Mostra(stopDomanda, false);
}

void GestoreQuizBrani::PlayRisposta(int i) {
    if (i < 0 || i >= 3)
        return;
    // The text is read from the label, which already has the shuffled order, so button i speaks
    // the answer it shows.
    ParlaSolo(ui::TestoDi(testoAlternativeDomande[static_cast<std::size_t>(i)])
                  ? ui::TestoDi(testoAlternativeDomande[static_cast<std::size_t>(i)])->plain_text()
                  : std::string());
    ui::Mostra(playRisposta[i], false);
    ui::Mostra(stopRisposta[i], true);
}

void GestoreQuizBrani::StopRisposta(int i) {
    if (i < 0 || i >= 3)
        return;
    if (Tts* tts = services().tts)
        tts->stop();
    ui::Mostra(playRisposta[i], true);
    ui::Mostra(stopRisposta[i], false);
}

void GestoreQuizBrani::FermaParlato() {
    // The service is stopped only if it is speaking, but the buttons are reset in either case, so
    // the call also suits moments when nothing is being read.
    if (Tts* tts = services().tts; tts && tts->is_speaking())
        tts->stop();
    ui::Mostra(playDomanda, true);
    ui::Mostra(stopDomanda, false);
    for (int i = 0; i < 3; ++i) {
        ui::Mostra(playRisposta[i], true);
        ui::Mostra(stopRisposta[i], false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Going back

void GestoreQuizBrani::CambiaScenaIndietro() {
    // One press goes back one panel, chosen by what is shown: questions to passage, passage to
    // list, list out to another scene.
    if (ui::Mostrato(ScenaListaBrani)) {
        start_sequence(Esci(std::string(kScenaUscita)), "Esci");
    } else if (ui::Mostrato(ScenaMostraBrano)) {
        StopVoce();
        ui::Mostra(Sfondo, false);
        ui::Mostra(Gufo, false);
        ui::Mostra(gestureUscita, false);
        // Besides the animation this ends an opening sequence still in its final wait, and
        // switches the input back on.
        FermaSequenze();
        animazioneGufoHandle = {};
        ui::Mostra(ScenaMostraBrano, false);
        ui::Mostra(ScenaListaBrani, true);
        VociBarra(true);
    } else if (ui::Mostrato(ScenaMostraDomande)) {
        // The drawn questions, the index and the counters stay untouched on this way back, so
        // vaiAlleDomandeButton resumes the run at the same question.
        FermaParlato();
        if (branoSelezionato)
            ui::ScriviTestoSemplice(titoloBranoDaMostrare, branoSelezionato->titolo);
        ScorriInCima(testoBrano, 3);
        // Brings the narration controls back to play and the mascot to its first frame before they
        // are shown again.
        StopVoce();
        ui::Mostra(Sfondo, true);
        ui::Mostra(Gufo, true);
        ui::Mostra(gestureUscita, true);
        FermaSequenze();
        animazioneGufoHandle = {};
        ui::Mostra(ScenaMostraBrano, true);
        ui::Mostra(ScenaMostraDomande, false);
    }
}

void GestoreQuizBrani::VociBarra(bool visibili) {
    // The bar is reached through the back button, its child 1. That child is left out below, so
    // the way back stays available while the items at 0 and 2 are hidden.
    Object* barra = indietroButton ? indietroButton->parent() : nullptr;
    ui::Mostra(ui::Figlio(barra, 0), visibili);
    ui::Mostra(ui::Figlio(barra, 2), visibili);
}

Object* GestoreQuizBrani::BottoneRisposta(int i) const {
    // An index outside the list gives null, which lets callers pass the -1 of IndiceCorretta
    // straight in.
    return i >= 0 && i < static_cast<int>(testoAlternativeDomande.size())
               ? BottoneDi(testoAlternativeDomande[i])
               : nullptr;
}

Object* GestoreQuizBrani::MarcatoreRisposta(int i) const {
    return i >= 0 && i < static_cast<int>(testoAlternativeDomande.size())
               ? MarcatoreDi(testoAlternativeDomande[i])
               : nullptr;
}

} // namespace nubio
