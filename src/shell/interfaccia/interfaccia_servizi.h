#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// What the main screen asks of the platform services, in plain types. The engine's and the platform's
// Result/Status types share a name, so the screen's engine-side files reach the services only through
// these functions, defined in a file that includes no engine header.
namespace servizi {

// The stored text under key ("" when absent or when no settings service is installed).
std::string Testo(std::string_view key);
// The stored integer under key, if any.
std::optional<std::int64_t> Intero(std::string_view key);
// Stores an integer; false (and a log line) when it could not be written.
bool ScriviIntero(std::string_view key, std::int64_t value);
// Stores a text; false (and a log line) when it could not be written.
bool ScriviTesto(std::string_view key, std::string_view value);
// Deletes every stored setting, the remembered password and the token included.
void CancellaImpostazioni();
// Sends the logout request with the stored token and waits for its end; the answer is ignored.
void InviaLogout();
// The contact mail link the profile popup opens.
std::string LinkMailContatti();
// Writes one line to the platform's diagnostic log (stderr when none is installed).
void Diagnostica(std::string_view line);

} // namespace servizi
} // namespace nubio
