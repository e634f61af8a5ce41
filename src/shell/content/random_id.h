#pragma once

#include <string>

namespace nubio {

// A new random identifier as text: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 (36 characters).
std::string NewRandomId();

} // namespace nubio
