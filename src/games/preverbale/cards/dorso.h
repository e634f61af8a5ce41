#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <cstdint>
#include <string>

namespace nubio {

class RandomGenerator;

// A card back of "Cards": a back of the deck travels to a card's place and either turns over there to
// reveal the card (the model or a hand card: `numero` figures of the carried suit on it) or, dealing to the
// opponent, jumps back to the deck and leaves the opponent's card face-down; an opponent's card turns its
// own back over to show its face when the time runs out. It acts every frame on its flags.
class Dorso : public Component {
  public:
    // Target of the current move, and the world position it returns to (its place in the deck, taken when
    // the scene opens).
    Vec3 posizione{0, 0, 0};
    Vec3 posizioneIniziale{0, 0, 0};
    // Moving toward `posizione`; the move deals an opponent card; turning over in place.
    bool sposta = false;
    bool avversario = false;
    bool ruota = false;
    // The card it reveals (or shows face-down when dealing to the opponent).
    Object* CartaDaAttivare = nullptr;
    // Figures to lay on that card, the suit index they carry and its picture.
    std::int32_t numero = 0;
    std::int32_t seme = 0;
    std::string img;
    // The turning sound already played in this turn.
    bool suonoRuota = false;

    // Where the random slots come from (the game's generator).
    RandomGenerator* casuale = nullptr;

    // Starts a deal: the back travels to `dove` and reveals `carta` there (an opponent deal shows it
    // face-down instead), with `numero` figures of picture `img` (suit `seme`).
    void Distribuisci(Vec3 dove, Object* carta, bool perAvversario, std::int32_t figure = 0,
                      std::int32_t s = 0, std::string immagine = {});
    // The opponent's play: this card (an opponent's) turns its back over and its face, its first child,
    // turns up and slides to the face's target.
    void RivelaFaccia();
    // Back in the deck: at its start position, upright, still, carrying nothing.
    void Riponi();
    // Whether it is moving or turning.
    bool InMovimento() const { return sposta || ruota; }

    void start() override;
    void update(double dt) override;

  private:
    void Gira();
    // Turning the own face over (the opponent's play) rather than revealing another card.
    bool faccia_ = false;
};

} // namespace nubio
