/*
 * Decides from press, frame time and release which step is due, keeping one flag for the hold and
 * one for whether it has already stepped.
 */
#include "shell/esercizio/tenuta_stepper.h"

namespace nubio {

void TenutaStepper::Premi(bool abilitato) {
    if (!abilitato)
        return;
    premuto_ = true;
    raggiunto_ = false;
    timer_ = 0;
}

TenutaStepper::Passo TenutaStepper::Avanza(double dt) {
    if (!premuto_)
        return Passo::Nessuno;
    timer_ += dt;
    if (timer_ <= kIntervallo)
        return Passo::Nessuno;
    // Time beyond the interval is dropped: a 0.7 s frame gives one step, not a head start on the
    // next.
    timer_ = 0;
    raggiunto_ = true;
    return Passo::Tenuta;
}

TenutaStepper::Passo TenutaStepper::Rilascia() {
    if (!premuto_)
        return Passo::Nessuno;
    premuto_ = false;
    timer_ = 0;
    const bool tocco = !raggiunto_;
    raggiunto_ = false;
    return tocco ? Passo::Tocco : Passo::Nessuno;
}

void TenutaStepper::Interrompi() {
    premuto_ = false;
    raggiunto_ = false;
}

} // namespace nubio
