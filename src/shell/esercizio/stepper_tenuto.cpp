/*
 * Turns the presses of two buttons and the frame time into calls of one step handler. Both buttons
 * drive the same hold machine, update() feeds it the frame time, and the tap and hold steps meet
 * in Applica, where a true answer from the handler ends the hold.
 */
#include "shell/esercizio/stepper_tenuto.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/widgets/ui.h"

namespace nubio {

void StepperTenuto::Collega(Object* più, Object* meno, int passoTocco, int passoTenuta,
                            std::function<bool(int)> passo) {
    passo_ = std::move(passo);
    passoTocco_ = passoTocco;
    passoTenuta_ = passoTenuta;
    for (Object* b : {più, meno}) {
        Button* bottone = ui::Pulsante(b);
        if (!bottone)
            continue;
        // Whether the button is enabled is read at the press, so a later change counts without
        // wiring again.
        bottone->on_pointer_down.add([this, b] { tenuta_.Premi(ui::ÈInteragibile(b)); });
        bottone->on_pointer_up.add([this] {
            if (tenuta_.Rilascia() == TenutaStepper::Passo::Tocco)
                Applica(passoTocco_);
        });
    }
}

void StepperTenuto::update(double dt) {
    if (tenuta_.Avanza(dt) == TenutaStepper::Passo::Tenuta)
        Applica(passoTenuta_);
}

void StepperTenuto::Applica(int passo) {
    if (passo_ && passo_(passo))
        tenuta_.Interrompi();
}

} // namespace nubio
