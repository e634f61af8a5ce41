#pragma once

// The registry's back-end round trip in plain types. The engine's and the platform's Result/Status share a
// name, so the registry's engine-side files reach the REST client only through these functions, defined in a
// file that includes no engine header.

#include "shell/platform/http_client.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace nubio {

class RandomGenerator;

namespace registro {

// Starts an authenticated registry request (the stored token read now, "Content-Type" only with a body) off
// the main loop; the request line and its body go to the diagnostic log. Without HTTP services the future is
// ready with a failure.
std::future<HttpResponse> AvviaRichiesta(HttpMethod metodo, const std::string& percorso,
                                         std::optional<std::string> corpo = std::nullopt);

// Logs how a registry request ended (the body of a failed answer included).
void RegistraEsito(HttpMethod metodo, const std::string& percorso, const HttpResponse& risposta);

// The expired-session answer of a registry change, which ends the session.
inline bool SessioneScaduta(const HttpResponse& risposta) {
    return risposta.completed() && risposta.status == 401;
}

// The id of a created record in an answer body: `chiave` of the object, or of its member `contenitore` when
// given, as text; nothing when the body is not of that form or the id is empty.
std::optional<std::string> IdCreato(const std::string& corpo, const char* chiave,
                                    const char* contenitore = nullptr);

// A fresh generator from the installed random source (the system's entropy when none is installed).
std::unique_ptr<RandomGenerator> NuovoGeneratore();

} // namespace registro
} // namespace nubio
