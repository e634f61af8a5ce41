/*
 * Sends JSON requests to the AI page and turns each answer into a text or a message to show. The
 * two public helpers build a payload and hand it to InviaRichiestaAsync, which checks the session,
 * sends what Richiesta builds, waits without blocking and lets Esito read the answer. Failures
 * travel as values in RisultatoAI.
 */
#include "teachertools/ai/ai_proxy_client.h"

#include "shell/platform/config.h"
#include "shell/platform/services.h"
#include "shell/sessione/sessione.h"

#include <chrono>
#include <future>

namespace nubio {

namespace {

// Text made only of blanks counts as empty, such as "\n ".
bool Vuoto(std::string_view testo) {
    return testo.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

RisultatoAI Errore(std::string_view testo) {
    return {std::nullopt, std::string(testo)};
}

// A member read as text; a member of another kind (a number, an object...) is a failure of the answer.
bool Testo(const Json& oggetto, const char* chiave, std::string& out) {
    auto it = oggetto.find(chiave);
    // A missing or null member reads as empty text and still succeeds, so {"content": null} passes
    // here while {"content": 5} returns false.
    if (it == oggetto.end() || it->is_null()) {
        out.clear();
        return true;
    }
    if (!it->is_string()) {
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

std::string AIProxyClient::EndpointUrl() {
    const Config* config = services().config;
    std::string base = config ? config->edu_host : Config{}.edu_host;
    // kPercorso starts with a slash, so every one at the end of the host is dropped first to avoid
    // a double slash in the address.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + std::string(kPercorso);
}

HttpRequest AIProxyClient::Richiesta(const Json& payload, const std::string& token) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = EndpointUrl();
    r.headers = {{"Content-Type", "application/json"}, {"Authorization", token}};
    r.body = json_dump(payload);
    r.timeout = std::chrono::seconds(TimeoutSeconds);
    r.max_redirects = 0;
    r.refuse_redirects = true;
    return r;
}

RisultatoAI AIProxyClient::Esito(const HttpResponse& risposta) {
    if (!risposta.completed()) {
        return Errore(kErroreConnessione);
    }
    if (Vuoto(risposta.body)) {
        return Errore(kImpossibile);
    }
    auto json = json_parse(risposta.body);
    if (!json || !json.value().is_object()) {
        // Only the kind of failure is logged, not the body received.
        Sessione::Diagnostica(std::string("[AIProxyClient] Richiesta non completata: ") +
                              (json ? "NotAnObject" : "JsonException"));
        return Errore(kImpossibile);
    }
    const Json& o = json.value();
    std::string contenuto, errore;
    const auto ok = o.find("ok");
    // All the types are checked before a value is used, so a numeric "error" rejects even an
    // answer with good content.
    if (!Testo(o, "content", contenuto) || !Testo(o, "error", errore) ||
        (ok != o.end() && !ok->is_boolean() && !ok->is_null())) {
        Sessione::Diagnostica("[AIProxyClient] Richiesta non completata: InvalidCastException");
        return Errore(kImpossibile);
    }
    const bool riuscita = risposta.status >= 200 && risposta.status < 300;
    // Needs both a 2xx status and a true "ok". Status 500 with "ok" true and content falls through
    // to the error text, and so does status 200 without "ok".
    if (riuscita && ok != o.end() && ok->is_boolean() && ok->get<bool>() && !Vuoto(contenuto)) {
        return {contenuto, std::nullopt};
    }
    if (!Vuoto(errore)) {
        return Errore(errore);
    }
    return Errore(kImpossibile);
}

// The payload is taken by value so that it lives in the coroutine across its waits; esito is a
// bare pointer and must stay valid until the task ends.
Task AIProxyClient::InviaRichiestaAsync(Json payload, RisultatoAI* esito) {
    const std::string token = Sessione::TokenSalvato();
    const std::string utente = Sessione::IdUtente();
    if (Vuoto(token) || Vuoto(utente)) {
        *esito = Errore(kAccediDiNuovo);
        co_return;
    }
    // Written last, so it replaces a "user_id" already in the payload.
    payload["user_id"] = utente;
    HttpClient* http = services().http;
    if (!http) {
        *esito = Errore(kErroreConnessione);
        co_return;
    }
    std::future<HttpResponse> attesa = http->start(Richiesta(payload, token));
    // A zero wait only asks whether the answer is there, and wait_seconds hands control back
    // between looks; get() below then returns at once.
    while (attesa.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await wait_seconds(0.1);
    }
    *esito = Esito(attesa.get());
}

Task AIProxyClient::GeneraMaterialeAsync(std::string prompt, std::string pin, RisultatoAI* esito) {
    Json payload = Json::object();
    payload["purpose"] = "learning_material";
    payload["prompt"] = prompt;
    payload["pin"] = pin;
    co_await InviaRichiestaAsync(std::move(payload), esito);
}

Task AIProxyClient::SuggerisciParoleChiaveAsync(std::string materia, std::string scuola,
                                                std::string argomento, std::optional<std::string>* parole) {
    Json payload = Json::object();
    payload["purpose"] = "concept_map";
    payload["subject"] = materia;
    payload["school"] = scuola;
    payload["topic"] = argomento;
    // This local outlives the inner task because the coroutine awaits it. Its error text is
    // dropped, so a failure leaves parole empty.
    RisultatoAI esito;
    co_await InviaRichiestaAsync(std::move(payload), &esito);
    *parole = esito.contenuto;
}

} // namespace nubio
