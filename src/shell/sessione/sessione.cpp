/*
 * Joins the screens to the platform services: it builds requests with the stored token, sends
 * them, sorts the answers and reads or clears what is stored. Each function looks up its service
 * when called and copes with a missing one by returning an empty value, false or a failed
 * response, so callers need no null checks of their own. Requests go out through Invia, which
 * suspends the calling sequence, or InviaBloccante, which holds the thread. TerminaSessione
 * combines these parts into the logout.
 */
#include "shell/sessione/sessione.h"

#include "engine/log.h"
#include "shell/platform/credential_store.h"
#include "shell/platform/log.h"
#include "shell/platform/rest_client.h"
#include "shell/platform/services.h"
#include "shell/platform/settings.h"
#include "shell/sessione/chiavi_sessione.h"
#include "shell/sessione/sessione_motore.h"
#include "shell/sessione/stato_app.h"

#include <cstdio>

namespace nubio {


namespace {

// A request that cannot be built (no REST service installed) goes nowhere and fails like a dead network.
HttpRequest RichiestaNonConfigurata() {
    // The empty url is the mark that Invia and InviaBloccante test for: they answer with a failure
    // and never reach the HTTP client.
    HttpRequest r;
    r.url = "";
    return r;
}

// The path of a request's url, for log lines (the base address is configuration, not news).
std::string PercorsoDi(const std::string& url) {
    const RestClient* rest = services().rest;
    // rfind with position 0 only tests for a prefix. With a base 20 characters long, the log shows
    // the url from its 21st character on; a url with another base is logged whole.
    if (rest && url.rfind(rest->base(), 0) == 0)
        return url.substr(rest->base().size());
    return url;
}

std::string DescriviRisposta(const HttpResponse& r) {
    if (!r.completed())
        return "no answer (" + r.error + ")";
    return std::to_string(r.status);
}

// " in 0.12 s" as the HTTP client measured the exchange; nothing when it cannot tell.
std::string Durata(const HttpResponse& r) {
    // A negative duration means the client measured none, so the log line simply ends after the
    // status.
    if (r.seconds < 0)
        return {};
    char testo[32];
    std::snprintf(testo, sizeof testo, " in %.2f s", r.seconds);
    return testo;
}

} // namespace

std::string Sessione::TokenSalvato() {
    Settings* s = services().settings;
    return s ? s->text_or(kChiaveToken) : std::string();
}

std::string Sessione::IdUtente() {
    Settings* s = services().settings;
    return s ? s->text_or(kChiaveIdUtente) : std::string();
}

HttpRequest Sessione::RichiestaLogin(std::string_view mail, std::string_view password) {
    const RestClient* rest = services().rest;
    return rest ? rest->login(mail, password) : RichiestaNonConfigurata();
}

HttpRequest Sessione::RichiestaLogout() {
    const RestClient* rest = services().rest;
    return rest ? rest->logout(TokenSalvato()) : RichiestaNonConfigurata();
}

HttpRequest Sessione::RichiestaReset(std::string_view email) {
    const RestClient* rest = services().rest;
    return rest ? rest->password_reset(email) : RichiestaNonConfigurata();
}

// The token is read from the settings on each call, so a request built after a new login carries
// the new token. A request built earlier keeps the one it was built with.
HttpRequest Sessione::RichiestaAutenticata(HttpMethod method, std::string_view path,
                                           std::optional<std::string> corpo) {
    const RestClient* rest = services().rest;
    return rest ? rest->authorized(method, path, TokenSalvato(), std::move(corpo))
                : RichiestaNonConfigurata();
}

HttpRequest Sessione::RichiestaScaricamento(std::string_view path) {
    const RestClient* rest = services().rest;
    return rest ? rest->download(path, TokenSalvato()) : RichiestaNonConfigurata();
}

HttpRequest Sessione::RichiestaListaSalvata(HttpMethod method, std::string_view path,
                                            std::optional<std::string> corpo) {
    const RestClient* rest = services().rest;
    return rest ? rest->saved_list(method, path, TokenSalvato(), std::move(corpo))
                : RichiestaNonConfigurata();
}

bool Sessione::Successo(const HttpResponse& risposta) {
    return risposta.success();
}

bool Sessione::SuccessoSotto400(const HttpResponse& risposta) {
    return risposta.below_400();
}

EsitoRegistro Sessione::EsitoModifica(const HttpResponse& risposta) {
    if (risposta.success())
        return EsitoRegistro::Successo;
    // A status counts only if an answer arrived, hence the completed() test. A 401 gives
    // SessioneScaduta, while 403, 500 or a dead network all give Fallimento.
    if (risposta.completed() && risposta.status == 401)
        return EsitoRegistro::SessioneScaduta;
    return EsitoRegistro::Fallimento;
}

Task Sessione::Invia(HttpRequest richiesta, HttpResponse* risposta) {
    HttpClient* http = services().http;
    // The log text is composed now because the request is moved into the client below and its url
    // can no longer be read afterwards.
    const std::string riga = std::string(method_name(richiesta.method)) + " " + PercorsoDi(richiesta.url);
    if (!http || richiesta.url.empty()) {
        HttpResponse nessuna = HttpResponse::fail(HttpFailure::Other, "no HTTP service");
        Diagnostica(riga + ": " + DescriviRisposta(nessuna));
        // A null risposta is allowed: the request is still sent and logged, and the answer is
        // dropped.
        if (risposta)
            *risposta = std::move(nessuna);
        co_return;
    }
    HttpResponse r = co_await http->start(std::move(richiesta));
    // The client's own measure of the exchange: the app's clock may be a test's, whose seconds are not real.
    Diagnostica(riga + ": " + DescriviRisposta(r) + Durata(r));
    if (risposta)
        *risposta = std::move(r);
}

// Takes the same steps as Invia, but send() returns only once the exchange is over, so no frame is
// drawn if this runs on the main loop. It suits code that must finish before the next statement,
// as TerminaSessione does.
HttpResponse Sessione::InviaBloccante(const HttpRequest& richiesta) {
    HttpClient* http = services().http;
    const std::string riga = std::string(method_name(richiesta.method)) + " " + PercorsoDi(richiesta.url);
    if (!http || richiesta.url.empty()) {
        HttpResponse nessuna = HttpResponse::fail(HttpFailure::Other, "no HTTP service");
        Diagnostica(riga + ": " + DescriviRisposta(nessuna));
        return nessuna;
    }
    HttpResponse r = http->send(richiesta);
    Diagnostica(riga + ": " + DescriviRisposta(r) + Durata(r));
    return r;
}

// The two stores are emptied independently: a failure in the first is logged and remembered in ok,
// but the second is still tried. A service that is not installed counts as nothing to clear, so
// the result stays true.
bool Sessione::CancellaImpostazioni() {
    bool ok = true;
    if (Settings* s = services().settings) {
        if (Outcome st = s->remove_all(); !st) {
            Diagnostica("clearing the stored settings failed: " + st.message());
            ok = false;
        }
    }
    // The settings usually route secrets to the credential store already; emptying it here too keeps the
    // remembered password from outliving a session whatever settings are installed.
    if (CredentialStore* c = services().credentials) {
        if (Outcome st = c->remove_all(); !st) {
            Diagnostica("clearing the credential store failed: " + st.message());
            ok = false;
        }
    }
    return ok;
}

std::optional<std::string> Sessione::LeggiTesto(std::string_view chiave) {
    Settings* s = services().settings;
    return s ? s->get_text(chiave) : std::nullopt;
}

std::optional<std::int64_t> Sessione::LeggiIntero(std::string_view chiave) {
    Settings* s = services().settings;
    return s ? s->get_int(chiave) : std::nullopt;
}

namespace {
// Turns a store's outcome into a bool and logs the key on failure. The stored value is never
// passed in, so it cannot end up in the line.
bool Riuscito(const Outcome& st, std::string_view cosa, std::string_view chiave) {
    if (!st)
        Sessione::Diagnostica(std::string(cosa) + " '" + std::string(chiave) + "' failed: " + st.message());
    return st.ok();
}
} // namespace

bool Sessione::ScriviTesto(std::string_view chiave, std::string_view valore) {
    Settings* s = services().settings;
    // The && stops at a null service, so a missing store returns false without a log line; only a
    // failed write is logged.
    return s && Riuscito(s->set_text(chiave, valore), "storing", chiave);
}

bool Sessione::ScriviIntero(std::string_view chiave, std::int64_t valore) {
    Settings* s = services().settings;
    return s && Riuscito(s->set_int(chiave, valore), "storing", chiave);
}

bool Sessione::Cancella(std::string_view chiave) {
    Settings* s = services().settings;
    return s && Riuscito(s->remove(chiave), "deleting", chiave);
}

// An absent store and a failed read both come back as nullopt; only the failed read leaves a log
// line.
std::optional<std::string> Sessione::LeggiSegreto(std::string_view chiave) {
    CredentialStore* c = services().credentials;
    if (!c)
        return std::nullopt;
    auto letto = c->read(chiave);
    if (!letto) {
        Diagnostica("reading the secret '" + std::string(chiave) + "' failed: " + letto.error().message);
        return std::nullopt;
    }
    return letto.value();
}

bool Sessione::SalvaSegreto(std::string_view chiave, std::string_view segreto) {
    CredentialStore* c = services().credentials;
    return c && Riuscito(c->save(chiave, segreto), "saving the secret", chiave);
}

bool Sessione::CancellaSegreto(std::string_view chiave) {
    CredentialStore* c = services().credentials;
    return c && Riuscito(c->remove(chiave), "deleting the secret", chiave);
}

void Sessione::InviaLogout() {
    // The response is discarded, so a logout goes on even when the back end is unreachable.
    // InviaBloccante has already logged the outcome.
    InviaBloccante(RichiestaLogout());
}

// The order matters: the logout request carries the stored token, so it must be built and sent
// before CancellaImpostazioni deletes it. The access scene opens last, when the stored settings
// and the selected student have been cleared. No step's result is checked, so a failed request or
// a store that cannot be emptied does not keep the user in the session.
void Sessione::TerminaSessione() {
    InviaLogout();
    CancellaImpostazioni();
    StatoApp::idStudenteSelezionato.clear();
    sessione_detail::ApriScenaAccesso();
}

// Uses the installed log service if there is one and otherwise falls back to log_info, so lines
// written before the services are set up still go somewhere.
void Sessione::Diagnostica(std::string_view riga) {
    if (Log* log = services().log) {
        log->write(riga);
        return;
    }
    log_info(riga);
}

void Sessione::ProteggiNelLog(std::string_view segreto) {
    // An empty string is skipped, since it is no value the log could look for.
    if (Log* log = services().log; log && !segreto.empty())
        log->add_secret(segreto);
}

} // namespace nubio
