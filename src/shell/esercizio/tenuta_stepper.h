#pragma once

namespace nubio {

// The tap and press-and-hold of a stepper button, as a pure state machine driven by the press, the frame
// time and the release: one tap step when the finger lifts before any hold step fired; a hold step each time
// the hold passes strictly 0.5 s (the first just over 0.5 s after the press, then every 0.5 s); no tap step
// on a release after a hold step; a bound reached by a step ends the hold, and the release then does nothing.
class TenutaStepper {
  public:
    // Seconds a hold must pass (strictly) for each hold step.
    static constexpr double kIntervallo = 0.5;

    // What the caller applies.
    enum class Passo { Nessuno, Tocco, Tenuta };

    // The pointer went down on the button; a disabled button starts no hold.
    void Premi(bool abilitato);
    // One frame of dt seconds; gives Tenuta when a hold step fires.
    Passo Avanza(double dt);
    // The pointer went up; gives Tocco when the press fired no hold step.
    Passo Rilascia();
    // A step reached a bound: the hold ends at once.
    void Interrompi();

    // Whether a hold is under way (`toccoTempo`).
    bool Premuto() const { return premuto_; }
    // Whether a hold step fired during this press (`raggiunto`).
    bool Raggiunto() const { return raggiunto_; }

  private:
    bool premuto_ = false;
    bool raggiunto_ = false;
    double timer_ = 0;
};

} // namespace nubio
