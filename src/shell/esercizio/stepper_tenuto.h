#pragma once

#include "engine/component.h"
#include "shell/esercizio/tenuta_stepper.h"

#include <functional>

namespace nubio {

class Object;

// A stepper whose two buttons step on release and repeat while held (the preverbal time window, the word
// counts, the tachistoscope's times): wires the pointer down and up of both buttons to a TenutaStepper and
// advances it every frame. The steps go through the screen's own handler, which tells the direction from
// the selected object's name (the button just pressed) and returns true when the step reached a bound,
// which ends the hold. Put it on the controller's object.
class StepperTenuto : public Component {
  public:
    // `passo` gets the step size: `passoTocco` for a tap, `passoTenuta` for each hold step.
    void Collega(Object* più, Object* meno, int passoTocco, int passoTenuta, std::function<bool(int)> passo);

    void update(double dt) override;

    // The hold machine (tests read its state).
    const TenutaStepper& Tenuta() const { return tenuta_; }

  private:
    void Applica(int passo);
    TenutaStepper tenuta_;
    std::function<bool(int)> passo_;
    int passoTocco_ = 1;
    int passoTenuta_ = 10;
};

} // namespace nubio
