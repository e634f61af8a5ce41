#pragma once

#include <string>
#include <string_view>

namespace nubio {

// Writes a line of the media services to the installed diagnostic log (stderr when none is installed).
void media_log(std::string_view line);
// Writes the line only the first time this key is seen in the process.
void media_log_once(std::string_view key, std::string_view line);

} // namespace nubio
