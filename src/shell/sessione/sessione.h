#pragma once

#include "engine/sequence.h"
#include "shell/platform/http_client.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// How a screen reacts to the answer of a change of the student and class registry (or of a saved list,
// or of a QR code save or delete).
enum class EsitoRegistro {
    Successo,        // 2xx
    SessioneScaduta, // 401: toast "Sessione scaduta, Logout." then the logout road
    Fallimento,      // anything else, no answer included: the request's own failure toast
};

// The session conventions shared by every screen: the stored token read at the moment a request is
// built, the request families with their headers, the success tests, the clearing of the stored
// settings and the logout road. Everything goes through services(); nothing in memory mirrors the token.
// The header uses plain types only: the engine and the platform each define their own Result and Status,
// so a screen's engine-side file reaches the stored settings through these functions.
class Sessione {
  public:
    // The stored token ("token" + "user" + teacher id), or "" without a session.
    static std::string TokenSalvato();
    // The stored teacher id ("idUtente"), or "".
    static std::string IdUtente();

    // Login request: "mail" and "password" as typed, "Content-Type" only.
    static HttpRequest RichiestaLogin(std::string_view mail, std::string_view password);
    // Logout request: the stored token in the body, "Content-Type" only.
    static HttpRequest RichiestaLogout();
    // Password reset for an e-mail sent as one percent-encoded path segment.
    static HttpRequest RichiestaReset(std::string_view email);
    // Authenticated request (downloads, registry changes, results, QR codes): the stored token as it is.
    static HttpRequest RichiestaAutenticata(HttpMethod method, std::string_view path,
                                            std::optional<std::string> corpo = std::nullopt);
    // Download of the teacher's students or classes after a login (GET, "authorization" before "x-app-rua").
    static HttpRequest RichiestaScaricamento(std::string_view path);
    // Saved-list request: "Bearer " followed by the stored token.
    static HttpRequest RichiestaListaSalvata(HttpMethod method, std::string_view path,
                                             std::optional<std::string> corpo = std::nullopt);

    // Success of the REST families: completed with a 2xx status.
    static bool Successo(const HttpResponse& risposta);
    // Success of the login and the probe: completed with a status below 400.
    static bool SuccessoSotto400(const HttpResponse& risposta);
    // The 401 rule of registry changes, saved lists and QR codes.
    static EsitoRegistro EsitoModifica(const HttpResponse& risposta);

    // Runs a request off the main loop and waits for it once per frame; the answer is written to
    // `risposta` on the main loop. Logs method, path, status and the frame time it took (never the
    // headers or the body). Without an HTTP service the answer is a failure.
    static Task Invia(HttpRequest richiesta, HttpResponse* risposta);
    // The same request, blocking (the logout's form).
    static HttpResponse InviaBloccante(const HttpRequest& richiesta);

    // Deletes every stored setting of the session and every protected secret (remembered password too);
    // false (and a log line) when a store could not be emptied.
    static bool CancellaImpostazioni();

    // The stored text under a key, if any (the token is read from the credential store).
    static std::optional<std::string> LeggiTesto(std::string_view chiave);
    // The stored integer under a key, if any.
    static std::optional<std::int64_t> LeggiIntero(std::string_view chiave);
    // Stores a text / an integer; false (and a log line) when it could not be written.
    static bool ScriviTesto(std::string_view chiave, std::string_view valore);
    static bool ScriviIntero(std::string_view chiave, std::int64_t valore);
    // Deletes one stored key.
    static bool Cancella(std::string_view chiave);
    // The protected credential store: read, save and delete one secret (e.g. "passwordUtente").
    static std::optional<std::string> LeggiSegreto(std::string_view chiave);
    static bool SalvaSegreto(std::string_view chiave, std::string_view segreto);
    static bool CancellaSegreto(std::string_view chiave);
    // Sends the logout request and ignores whatever comes back; blocks until the client answers.
    static void InviaLogout();
    // The short logout of screens that end the session after their own expired-session toast: logout
    // request, stored settings cleared, selected student cleared, scene "Accesso" opened; no sound, no wait.
    static void TerminaSessione();

    // Writes one diagnostic line to the platform log (redacted there); never pass the token or password.
    static void Diagnostica(std::string_view riga);
    // Tells the log a value it must never write (a typed password before it is sent, for instance).
    static void ProteggiNelLog(std::string_view segreto);
};

} // namespace nubio
