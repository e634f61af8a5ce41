#pragma once

#include "engine/sequence.h"

namespace nubio {

class Object;
class Scurisci;

// True while the first-run gesture popup has not been shown on this device since the stored settings were
// last cleared ("istruzioni" 0 or absent): a run must not start, the popup opens instead.
bool PopUpGestureDaMostrare();

// Opens the gesture popup: stores "istruzioni" = 1 when it was 0 or absent, waits 0.05 s, switches the
// screen's overlay on and shows the popup. The popup's close button (second child of its first child) is
// wired by the screen, which closes it as it closes its other popups.
Task ApriPopUpGesture(Scurisci* scurisci, Object* popUpGesture);

} // namespace nubio
