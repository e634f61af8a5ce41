#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace nubio {

// A card face of "Cards" (the model, a hand card, an opponent's face): it turns face-up from edge-on, which
// switches its tap area on when it has one, and slides to a target, where it shows the feedback pictures.
// It acts every frame on its flags.
class Carta : public Component {
  public:
    // The feedback pictures it shows when its slide arrives.
    Object* Emoticons = nullptr;
    // Turning face-up; sliding to `posizione` (world).
    bool ruota = false;
    bool sposta = false;
    Vec3 posizione{0, 0, 0};

    // Stops turning and sliding.
    void Ferma();

    void update(double dt) override;
};

} // namespace nubio
