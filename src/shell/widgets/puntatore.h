#pragma once

#include "shell/widgets/riconoscitore_swipe.h"

namespace nubio {

class Input;

// This frame's pointer as the swipe recogniser reads it.
PuntatoreFrame LeggiPuntatore(const Input& input);

} // namespace nubio
