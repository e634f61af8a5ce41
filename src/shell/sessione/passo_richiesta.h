#pragma once

#include "engine/sequence.h"
#include "shell/platform/http_client.h"

#include <functional>
#include <memory>
#include <string>

namespace nubio {

class Object;

// How a screen's back-end request step ended.
enum class EsitoRichiesta {
    Irraggiungibile, // the reachability probe failed: "Errore di rete" shown, nothing sent
    GiaInCorso,      // the same step was still running (a second press): nothing sent, nothing shown
    SessioneScaduta, // 401: "Sessione scaduta, Logout." shown; the screen's toast ends the session
    Fallimento,      // any other status, or no answer: the request's own failure text shown
    Successo,        // 2xx (or, for the probe alone, reachable): the loading indicator is still shown
};

// The back-end request step every screen that changes something on the back end shares (the registry, the
// saved lists, and the QR codes, concept maps, questionnaire and challenge after them): the reachability
// probe, the loading indicator `caricamento` from the probe to the handled answer, the request, and the
// expired-session and failure toasts. One step runs at a time: a press that arrives while one runs sends
// nothing. On every way out but success the indicator is hidden; after a success the screen handles the
// answer and then calls Fine (or Rifiuta when the answer is unusable).
class PassoRichiesta {
  public:
    // The screen's loading indicator (may be null) and toast (the expired-session text ends the session
    // there).
    Object* caricamento = nullptr;
    std::function<void(const std::string&)> mostraToast;

    // Probe, then request: the whole step for a request the screen has built before it starts.
    Task Esegui(HttpRequest richiesta, std::string testoFallimento, HttpResponse* risposta,
                EsitoRichiesta* esito);
    // The probe alone, for a screen that checks its own fields between the probe and the request:
    // Successo when the back end is reachable (the indicator hidden again), Irraggiungibile otherwise.
    Task VerificaRete(EsitoRichiesta* esito);
    // The request alone, without the probe (downloads, a second request after a first one).
    Task Invia(HttpRequest richiesta, std::string testoFallimento, HttpResponse* risposta,
               EsitoRichiesta* esito);

    // A 2xx answer the screen cannot use (no id in it): the failure toast, the indicator hidden.
    void Rifiuta(const std::string& testoFallimento);
    // The answer has been handled: the indicator hidden.
    void Fine();
    // Whether a step is running.
    bool InCorso() const { return *corse_ > 0; }

    // The 401 rule: which outcome an answer gives.
    static EsitoRichiesta EsitoDi(const HttpResponse& risposta);

  private:
    // Counts a running step from its start to its end, also when its owner cancels it; shared so that a
    // step cut short after its owner is gone touches nothing freed.
    class Turno {
      public:
        explicit Turno(std::shared_ptr<int> corse) : corse_(std::move(corse)) { ++*corse_; }
        ~Turno() { --*corse_; }
        Turno(const Turno&) = delete;
        Turno& operator=(const Turno&) = delete;

      private:
        std::shared_ptr<int> corse_;
    };
    Task Probe(EsitoRichiesta* esito);
    Task Richiesta(HttpRequest richiesta, std::string testoFallimento, HttpResponse* risposta,
                   EsitoRichiesta* esito);
    void Toast(std::string_view testo);
    void Indicatore(bool acceso);

    std::shared_ptr<int> corse_ = std::make_shared<int>(0);
};

} // namespace nubio
