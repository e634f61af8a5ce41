/*
 * Reduces a reachability check to one yes or no: the result starts false and only a finished probe
 * can turn it true.
 */
#include "shell/sessione/verifica_connessione.h"

#include "engine/object.h"
#include "shell/platform/reachability.h"
#include "shell/platform/services.h"
#include "shell/sessione/sessione.h"

#include <future>

namespace nubio {

Task VerificaConnessioneInternet(std::function<void(bool)> action, Object* caricamento) {
    if (caricamento)
        caricamento->set_active(true);
    bool raggiungibile = false;
    Reachability* probe = services().reachability;
    if (!probe) {
        Sessione::Diagnostica("reachability: no probe installed");
    } else if (probe->network_available()) {
        // The named future stays alive in the coroutine while it is suspended.
        std::future<bool> esito = probe->probe();
        raggiungibile = co_await esito;
    }
    if (!raggiungibile)
        Sessione::Diagnostica("reachability: the network or the probe address does not answer");
    if (action)
        action(raggiungibile);
    // Hidden only after the action returns, so the indicator still covers whatever the action
    // does.
    if (caricamento)
        caricamento->set_active(false);
}

} // namespace nubio
