#pragma once

// The registry's plain-type helpers (answer ids, the random source). The engine's and the platform's
// Result/Status share a name, so the registry's engine-side files reach the platform only through these
// functions, defined in a file that includes no engine header. Requests go through the session's request
// step (shell/sessione/passo_richiesta.h).

#include "shell/platform/http_client.h"

#include <memory>
#include <optional>
#include <string>

namespace nubio {

class RandomGenerator;

namespace registro {

// The id of a created record in an answer body: `chiave` of the object, or of its member `contenitore` when
// given, as text; nothing when the body is not of that form or the id is empty.
std::optional<std::string> IdCreato(const std::string& corpo, const char* chiave,
                                    const char* contenitore = nullptr);

// A fresh generator from the installed random source (the system's entropy when none is installed).
std::unique_ptr<RandomGenerator> NuovoGeneratore();

} // namespace registro
} // namespace nubio
