#pragma once

#include "engine/component.h"

namespace nubio {

// The dimming overlay behind popups: a component on a full-screen picture. Switched on it darkens the
// scene up to an alpha of 0.4 and catches every tap meant for what lies behind it; switched off it fades
// away and lets taps through. Only the picture's alpha changes at run time.
class Scurisci : public CopyableComponent<Scurisci> {
  public:
    // On or off; off when the scene opens.
    bool attiva = false;

    // Switches the overlay on or off: its picture, and the picture of its first child when it has one,
    // receive pointer hits exactly while it is on.
    void Attiva(bool scurisci);

    // Fades by 2 per second towards 0.4 (on) or 0 (off), without clamping: the last step may overshoot.
    void update(double dt) override;
};

} // namespace nubio
