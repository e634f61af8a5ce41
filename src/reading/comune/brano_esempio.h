#pragma once

#include <string_view>

namespace nubio {

// The sample story the reading screens show in their previews (the comprehension's settings, the paced
// reader's style and speed), written for this app: 1,285 characters.
extern const std::string_view kBranoEsempio;

} // namespace nubio
