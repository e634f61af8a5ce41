#pragma once

#include "engine/math.h"
#include "reading/comune/schermata_brani.h"
#include "reading/quiz/regole_quiz.h"
#include "shell/content/brani_cantastorie.h"

#include <string>
#include <vector>

namespace nubio {

class AudioSource;
class Object;
class RandomGenerator;

// The one design of the storyteller, epic and literature screens: a class and a passage of its table, the
// passage shown with its recorded narration and an animated mascot, five questions with three answers
// each (every text can be spoken), and the results. The three controllers differ only in their variant.
class GestoreQuizBrani : public SchermataBrani {
  public:
    using Brano = BraniCantastorie::Brano;
    using Domanda = BraniCantastorie::Brano::Domanda;

    // Colours of the answer buttons: at rest, right, wrong.
    static inline const Color kColoreRisposta = Color::rgb255(18, 53, 91);
    static inline const Color kColoreGiusta{0, 1, 0, 1};
    static inline const Color kColoreSbagliata{1, 0, 0, 1};
    // The scene the screens are left to.
    static constexpr std::string_view kScenaUscita = "DisciplineScolastiche";

    explicit GestoreQuizBrani(regole_quiz::Variante variante) : variante_(variante) {}

    regole_quiz::Variante Variante() const { return variante_; }
    const regole_quiz::DatiVariante& Dati() const { return regole_quiz::Dati(variante_); }

    // ---- state ----
    Object* campoClasse = nullptr;
    const Brano* branoSelezionato = nullptr;
    std::vector<const Domanda*> listaDomandeScelte;
    int nDomandaAttuale = 0;
    int domandeCorrette = 0;
    int domandeErrate = 0;
    // The running mascot animation.
    SequenceHandle animazioneGufoHandle;
    // The mascot's two frames (sprite resources), the first the one the animation tests for.
    std::string gufo[2];
    AudioSource* voce = nullptr;

    // ---- objects ----
    Object* indietroButton = nullptr;
    Object* ScenaListaBrani = nullptr;
    Object* buttonUsaQuestoBrano = nullptr;
    Object* ScenaMostraBrano = nullptr;
    Object* titoloBranoDaMostrare = nullptr;
    Object* testoBrano = nullptr;
    Object* playButton = nullptr;
    Object* stopButton = nullptr;
    Object* vaiAlleDomandeButton = nullptr;
    Object* ScenaMostraDomande = nullptr;
    Object* testoDomanda = nullptr;
    std::vector<Object*> testoAlternativeDomande;
    Object* playDomanda = nullptr;
    Object* stopDomanda = nullptr;
    // The answers' speech buttons: A, B, C.
    Object* playRisposta[3] = {nullptr, nullptr, nullptr};
    Object* stopRisposta[3] = {nullptr, nullptr, nullptr};
    Object* avantiDomandaButton = nullptr;
    Object* Gufo = nullptr;
    Object* Sfondo = nullptr;
    Object* gestureUscita = nullptr;

    void start() override;
    void on_destroy() override;

    // Rebuilds the passage list for the class the dropdown shows.
    void CaricaBraniDefault();
    void MostraAnteprimaBranoScelto(const Brano* brano, Object* voce);
    void DeselezionaBrano();
    Task ApriScenaMostraBrano();
    Task ApriScenaMostraDomande();
    void PlayVoce();
    void StopVoce();
    Task animazioneGufo();
    void PlayDomanda();
    void StopDomanda();
    // Speaks the text shown on answer button i (0 for A), or stops it.
    void PlayRisposta(int i);
    void StopRisposta(int i);
    void SelezionaDomanda(int risposta);
    void ProssimaDomanda();
    void CambiaScenaIndietro();

    // The class option the dropdown shows ("" without options).
    std::string ClasseScelta() const;
    // The answers as the buttons show them.
    const std::vector<std::string>& RisposteMostrate() const { return risposteMostrate_; }
    // How many questions the quiz asks (five, or all of a shorter passage).
    int DomandeDellaProva() const { return static_cast<int>(listaDomandeScelte.size()); }
    // The sprite the mascot shows.
    std::string FotogrammaMascotte() const;

  private:
    void TrovaOggetti();
    void Collega();
    void MostraDomanda(bool daProssima, RandomGenerator* generatore);
    void AzzeraRisposte();
    void FermaParlato();
    void ParlaSolo(const std::string& testo);
    void MostraFotogramma(int i);
    void VociBarra(bool visibili);
    void EtichettaAvanti();
    Object* BottoneRisposta(int i) const;
    Object* MarcatoreRisposta(int i) const;

    regole_quiz::Variante variante_;
    std::vector<std::string> risposteMostrate_;
};

} // namespace nubio
