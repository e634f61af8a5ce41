#pragma once

#include "shell/widgets/riconoscitore_swipe.h"

namespace nubio {

class Button;
class Engine;
class Graphic;
class Input;
class Scurisci;

// The hidden exit written into an exercise's controller: the controller holds one, points it at its
// overlay `ScurisciSfondo` and at the exit button's picture and button, and calls Aggiorna from its
// per-frame update only while its run is shown. Arming switches the overlay on and makes the button
// tappable at once, then fades it in; a release outside the arming zone undoes both at once if it was armed
// and fades the button out.
class UscitaNascosta {
  public:
    // swipe, attiva (armed) and vecchiaposizione of the controller.
    RiconoscitoreSwipe gesto;
    Scurisci* ScurisciSfondo = nullptr;
    Graphic* immagine = nullptr;
    Button* pulsante = nullptr;

    // The gesture steps (zones of a sixth of the width) and the fade for one frame.
    void Aggiorna(const Input& input, double dt);
    // The shared part of the exercise's `esci`: false (nothing done) while not armed; otherwise disarms,
    // switches the overlay off, makes the button untappable and white with alpha 0 at once, and gives true
    // so the exercise goes on with its own exit steps.
    bool Esci();
    // The end of a run: not armed and no swipe followed, the button untappable and white with alpha 0 at
    // once, whether it was armed or not; the overlay is left to the run, which dims or clears it itself.
    void Disarma();
    // While the screen has switched its input off (a sentence laid out or marked), the event system delivers
    // no tap, but the armed button must still let the adult out: true on the release of a press that began
    // and ended on the armed button while input was off. Call it once per frame while the run is shown.
    bool ToccoConInputSpento(Engine& engine);

  private:
    void Tappabile(bool si);
    bool premutoConInputSpento_ = false;
};

} // namespace nubio
