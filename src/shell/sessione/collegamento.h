#pragma once

#include "engine/sequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace nubio {

// How long a link's opener is waited for before the screen stops listening (seconds).
inline constexpr double kAttesaCollegamento = 3;

// The toast shown when the desktop could not open a link: the address, so the teacher can open it by hand
// (for a mail link, the address to write to).
std::string TestoCollegamentoNonAperto(std::string_view indirizzo);

// A step sequence that opens a link in the desktop's browser or mail client and, when the desktop cannot
// open it (no browser service, or "xdg-open: no method available"), shows TestoCollegamentoNonAperto through
// mostraToast. It waits for the opener at most kAttesaCollegamento seconds: a browser that is still starting
// after that is taken to have opened.
Task ApriCollegamento(std::string indirizzo, std::function<void(const std::string&)> mostraToast);

} // namespace nubio
