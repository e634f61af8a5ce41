#pragma once

#include "engine/component.h"

#include <functional>

namespace nubio {

class Collider;

// A world button: a press of the primary pointer on its object's collider runs its action (a pump, a
// confirm button, a card). The collider's enabled flag is the button's enabled state, so a switched-off
// area takes no press, and a press where the interface lies over the area stays with the interface (the
// engine's press reaction never reaches it).
class AreaTocco : public CopyableComponent<AreaTocco> {
  public:
    // Runs on every press that reaches the area.
    std::function<void()> premuto;

    // Switches the area on or off (its collider).
    void Abilita(bool on);
    // Whether the area takes presses now.
    bool Abilitata() const;

    void on_pointer_press() override;

  private:
    Collider* Area() const;
};

} // namespace nubio
