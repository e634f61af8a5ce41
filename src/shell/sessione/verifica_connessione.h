#pragma once

#include "engine/sequence.h"

#include <functional>

namespace nubio {

class Object;

// The reachability probe as a step sequence any screen can await: false when the platform reports no
// network, else the result of a plain GET of the configured probe address (completed below 400). Ends by
// calling `action` with the result. With `caricamento` (the main screen's form) the loading indicator is
// shown while the probe runs and hidden at the end; without it (the access screen's form) it is left alone.
Task VerificaConnessioneInternet(std::function<void(bool)> action, Object* caricamento = nullptr);

} // namespace nubio
