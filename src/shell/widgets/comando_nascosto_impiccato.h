#pragma once

#include "engine/component.h"
#include "shell/widgets/riconoscitore_swipe.h"

#include <functional>

namespace nubio {

class Scurisci;

// Hangman's hidden exit: a component on the exit button (a child of an object that carries a Scurisci).
// The swipe with zones of a sixth of the width arms it; armed it fades in and after five ticks of 0.02 s
// becomes tappable with its parent's overlay on; a release outside the arming zone fades it out and, once
// transparent, switches the overlay off and the button untappable.
class ComandoNascostoImpiccato : public CopyableComponent<ComandoNascostoImpiccato> {
  public:
    RiconoscitoreSwipe gesto;
    int i = 0;
    float timer = 0.02f;
    // The hangman screen's reset to its settings panel, set by that screen.
    std::function<void()> gestoreImpiccato;

    // Wires the button's tap to esci.
    void start() override;
    void update(double dt) override;
    // The exit button's action: while armed, the hangman resets itself, then ResetComandoNascosto.
    void esci();
    // Back to the unarmed, invisible state: overlay off, button untappable and white with alpha 0, overlay
    // picture black with alpha 0, the swipe forgotten and the ticks at 0.
    void ResetComandoNascosto();

  private:
    Scurisci* Sfondo() const;
    void Tappabile(bool si);
};

} // namespace nubio
