#pragma once

#include <string>
#include <string_view>

namespace nubio::testo_brano {

// The text without the white space at its two ends (spaces, tabs, line breaks and the Unicode spaces), as the
// checks of typed titles and passages see it.
std::string Rifila(std::string_view testo);
// Whether the text is empty once trimmed.
bool Vuoto(std::string_view testo);

} // namespace nubio::testo_brano
