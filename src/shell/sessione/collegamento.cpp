/*
 * Opens a link through the browser service and reports a failure as a log line and a toast. The
 * result arrives in a future that is polled between short waits, so the frame loop keeps running
 * meanwhile.
 */
#include "shell/sessione/collegamento.h"

#include "shell/platform/browser.h"
#include "shell/platform/services.h"
#include "shell/sessione/sessione.h"

#include <chrono>
#include <future>

namespace nubio {

std::string TestoCollegamentoNonAperto(std::string_view indirizzo) {
    if (indirizzo.starts_with("mailto:")) {
        // Skips the seven characters of "mailto:" and drops the query: "mailto:a@b?subject=x"
        // gives "a@b". Without a '?', find returns npos and substr keeps everything.
        std::string_view a = indirizzo.substr(7);
        return "Impossibile aprire la posta. Scrivi a: " + std::string(a.substr(0, a.find('?')));
    }
    return "Impossibile aprire il collegamento. Indirizzo: " + std::string(indirizzo);
}

Task ApriCollegamento(std::string indirizzo, std::function<void(const std::string&)> mostraToast) {
    Browser* b = services().browser;
    // This preset error stands when there is no browser service, so that case takes the same
    // failure path below.
    Outcome esito = Error{"no browser service"};
    if (b) {
        std::future<Outcome> apertura = b->open_watched(indirizzo);
        auto pronto = [&] { return apertura.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        for (double atteso = 0; !pronto() && atteso < kAttesaCollegamento; atteso += 0.1)
            co_await wait_seconds(0.1);
        // Calling get() on a future that is not ready would block the frame loop.
        if (!pronto())
            co_return;
        esito = apertura.get();
    }
    if (esito)
        co_return;
    Sessione::Diagnostica("link not opened: " + indirizzo + ": " + esito.message());
    if (mostraToast)
        mostraToast(TestoCollegamentoNonAperto(indirizzo));
}

} // namespace nubio
