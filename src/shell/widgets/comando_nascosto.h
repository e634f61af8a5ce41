#pragma once

#include "engine/component.h"
#include "shell/widgets/riconoscitore_swipe.h"

namespace nubio {

class Scurisci;

// The hidden top-edge button: a component on a button with a picture, placed as the first child of an
// object that carries a Scurisci. An adult's swipe along the top edge (zones of a seventh of the width)
// arms it; armed it fades in by 2 per second and after five ticks of 0.02 s switches its parent's overlay
// on, which makes it tappable; a tap while armed opens the scene named like the button object.
class ComandoNascosto : public CopyableComponent<ComandoNascosto> {
  public:
    // The swipe state (swipe, attiva = armed, vecchiaposizione).
    RiconoscitoreSwipe gesto;
    // Ticks of 0.02 s counted since arming.
    int i = 0;
    // Time left in the current tick; not reset when the button is disarmed.
    float timer = 0.02f;

    // Wires the button's tap to Tocco.
    void start() override;
    // The gesture steps, then the fade and the ticks.
    void update(double dt) override;
    // The tap: while armed, loads at once the scene named like the button object; else nothing.
    void Tocco();

  private:
    Scurisci* Sfondo() const;
};

} // namespace nubio
