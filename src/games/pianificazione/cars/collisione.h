#pragma once

#include "engine/component.h"

namespace nubio {

class Collider;
class GestoreCars;
class Object;

// The car's component: when its trigger area starts to meet another collider it tells the game (the fuel
// can is the arrival); every frame, standing at the start point, the car takes its resting look (scale 0.5,
// heading up, white).
class Collisione : public CopyableComponent<Collisione> {
  public:
    // The fuel can, and the game.
    Object* carburante = nullptr;
    GestoreCars* gestore = nullptr;
    // The car's scale at rest.
    static constexpr float kScala = 0.5f;

    void on_trigger_enter(Collider& other) override;
    void update(double dt) override;
    void remap(const CloneMap& map) override;
};

} // namespace nubio
