#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace nubio {

class Object;

// Waits for a computation on a worker task (a list build, a batch of non-words) the way every screen
// should: the loading indicator shows and every touch is blocked while it runs, the step sequence checks
// once per frame whether it is done, and only then, on the main loop, the result is applied. Put it on the
// controller's object: when the scene goes, the wait goes with it and the result is dropped, so a worker
// never writes into a screen that is gone. The work must read and write only its own copies.
class AttesaLavoro : public Component {
  public:
    // The screen's loading indicator (may be null).
    Object* caricamento = nullptr;

    // Whether a wait is under way: a screen ignores Escape (and leaves nothing) meanwhile.
    bool InCorso() const { return inCorso_ > 0; }

    // Runs `lavoro` off the main loop and, once it has finished, `applica` with its result on the main
    // loop. A work that throws applies nothing and writes one log line.
    template <class T> Task Attendi(std::function<T()> lavoro, std::function<void(T)> applica) {
        Inizia();
        std::promise<std::optional<T>> promessa;
        std::future<std::optional<T>> futuro = promessa.get_future();
        std::thread([lavoro = std::move(lavoro), promessa = std::move(promessa)]() mutable {
            try {
                promessa.set_value(lavoro());
            } catch (...) {
                promessa.set_value(std::nullopt);
            }
        }).detach();
        std::optional<T> risultato = co_await std::move(futuro);
        Finisci(risultato.has_value());
        if (risultato && applica)
            applica(std::move(*risultato));
    }

    void on_destroy() override;

  private:
    void Inizia();
    void Finisci(bool riuscito);
    int inCorso_ = 0;
};

} // namespace nubio
