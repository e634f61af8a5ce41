#include "shell/esercizio/attesa_lavoro.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/sessione/caricamento.h"

namespace nubio {

void AttesaLavoro::Inizia() {
    if (inCorso_++ == 0) {
        MostraCaricamento(caricamento, true);
        engine().events().set_input_blocked(true);
    }
}

void AttesaLavoro::Finisci(bool riuscito) {
    if (!riuscito)
        log_error(object()->name() + ": a worker task failed; its result is dropped");
    if (inCorso_ > 0 && --inCorso_ == 0) {
        MostraCaricamento(caricamento, false);
        engine().events().set_input_blocked(false);
    }
}

void AttesaLavoro::on_destroy() {
    // Destroyed while waiting (the scene goes, or the screen drops the component): nothing stays blocked.
    if (inCorso_ > 0) {
        inCorso_ = 0;
        engine().events().set_input_blocked(false);
    }
}

} // namespace nubio
