#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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
    // The works still running on their workers. Shared with them, so it outlives the component (a work may
    // outlive its screen).
    class Lavoratori {
      public:
        // Blocks until every work started has produced its result (or thrown); the next frame applies it.
        // Tests wait on this, not on the clock, however busy the machine.
        void AttendiFine() const {
            std::unique_lock lock(mutex_);
            fatto_.wait(lock, [this] { return attivi_ == 0; });
        }
        // How many works are running.
        int Attivi() const {
            std::lock_guard lock(mutex_);
            return attivi_;
        }

      private:
        friend class AttesaLavoro;
        void Inizia() {
            std::lock_guard lock(mutex_);
            ++attivi_;
        }
        void Finisci() {
            {
                std::lock_guard lock(mutex_);
                --attivi_;
            }
            fatto_.notify_all();
        }
        mutable std::mutex mutex_;
        mutable std::condition_variable fatto_;
        int attivi_ = 0;
    };

    // The screen's loading indicator (may be null).
    Object* caricamento = nullptr;

    // Whether a wait is under way: a screen ignores Escape (and leaves nothing) meanwhile.
    bool InCorso() const { return inCorso_ > 0; }
    // The works this component started that are still running on their workers.
    std::shared_ptr<const Lavoratori> Lavori() const { return lavori_; }

    // Runs `lavoro` off the main loop and, once it has finished, `applica` with its result on the main
    // loop. A work that throws applies nothing and writes one log line.
    template <class T> Task Attendi(std::function<T()> lavoro, std::function<void(T)> applica) {
        Inizia();
        std::promise<std::optional<T>> promessa;
        std::future<std::optional<T>> futuro = promessa.get_future();
        lavori_->Inizia();
        std::thread([lavoro = std::move(lavoro), promessa = std::move(promessa), lavori = lavori_]() mutable {
            try {
                promessa.set_value(lavoro());
            } catch (...) {
                promessa.set_value(std::nullopt);
            }
            lavori->Finisci();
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
    std::shared_ptr<Lavoratori> lavori_ = std::make_shared<Lavoratori>();
};

} // namespace nubio
