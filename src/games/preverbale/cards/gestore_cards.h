#pragma once

#include "engine/math.h"
#include "engine/sequence.h"
#include "games/preverbale/cards/regole_cards.h"
#include "shell/esercizio/gestore_prove.h"
#include "shell/platform/random.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace nubio {

class AudioSource;
class Carta;
class Dorso;
class Engine;
class Object;

// "Cards", the numerosity-matching game of the preverbal screen: a model card in the middle shows 1 to 5
// figures of one suit, the opponent's row is dealt face-down along the top and the child's hand face-up
// along the bottom; the child taps the hand card with as many figures as the model (never in the model's
// suit). When the time window runs out the opponent plays the matching card. The level sets the cards per
// hand (2 to 5); the hint gives every hand card the model's suit and puts the hand in ascending order.
// Built on the kit's trial frame (game word "cards", record fields "numCarte" and "tempo", detail extra
// "numStimoliTarget", no onset).
class GestoreCards : public GestoreProve {
  public:
    // Seconds of the trial's steps: the wait before it, before the model, before the opponent's row, per
    // opponent card, before the hand, and from the hand's deal to the timer's start.
    static constexpr double kAttesaInizio = 2;
    static constexpr double kAttesaModello = 1;
    static constexpr double kAttesaAvversario = 1;
    static constexpr double kAttesaCartaAvversario = 0.5;
    static constexpr double kAttesaMano = 1;
    static constexpr double kAttesaTimer = 1.4;
    // The feedback clips.
    static constexpr std::string_view kSuonoCorretto = "Audio/AbilitaStrumentali/Calcolo/Cards/Corretto";
    static constexpr std::string_view kSuonoErrato = "Audio/AbilitaStrumentali/Calcolo/Cards/Errato";

    // The time window in whole milliseconds, as the hand-over's "tempo" says.
    int tempoMax = 0;
    // Cards per hand at each level, and the row positions of each level (hand and opponent's row).
    std::array<int, 4> step{2, 3, 4, 5};
    std::vector<std::vector<Vec3>> posizioni;
    std::vector<std::vector<Vec3>> posizioniAvversario;
    // Which opponent card holds the match in this trial.
    int indiceCartaAvvesario = 0;
    // The model's suit picture.
    std::string semeCarta;
    // Per trial: the model's figure count.
    std::vector<int> numeroStimoliTargetBody;

    // The deck (five backs), the hand (five cards), the opponent's row (five cards, each with its face as
    // first child), the model card, and the two feedback pictures.
    Object* Mazzo = nullptr;
    Object* Mano = nullptr;
    Object* Avversario = nullptr;
    Object* Carta = nullptr;
    Object* Emoticons = nullptr;
    // The three suit pictures and the feedback faces (0 right, 1 wrong).
    std::vector<std::string> imgSemi;
    std::vector<std::string> imgEmoticon;
    // The controller's sound source (the feedback clips).
    AudioSource* audio = nullptr;

    // The cards per hand at the level read.
    int NumeroCarte() const { return step[static_cast<std::size_t>(difficolta)]; }
    // Hand card k, opponent card k, deck back k.
    Object* CartaMano(int k) const;
    Object* CartaAvversario(int k) const;
    Dorso* DorsoMazzo(int k) const;
    // A press on hand card k's tap area: the answer, taken only while the timer runs.
    void Tocco(int k);

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    Status LeggiChiavi(const ParametriLetti& parametri) override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void Aggiorna(double dt) override;

  private:
    Task Run();
    void PreparaTavolo();
    void MostraEmoticon(int faccia);
    void SpegniMano();
    // Whether the first n backs of the deck are at rest (none moving or turning).
    bool MazzoFermo(int n) const;
    // Whether the model and the first n hand cards stand face-up, shown and still, with the deck at rest.
    bool TavoloScoperto(int n) const;
    std::unique_ptr<RandomGenerator> rng_;
};

} // namespace nubio
