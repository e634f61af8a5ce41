#pragma once

// The keyword suggestions of a concept map without a screen: the suggestions panel's text for the AI page's
// answer.
#include <optional>
#include <string>
#include <string_view>

namespace nubio::mappe {

inline constexpr std::string_view kIntestazioneSuggerimenti = "<b>Suggerimenti</b>\n<size=30>";

// The panel's rich text for an answer, or none when the answer is missing, empty or only white space (the
// panel then keeps its text). The answer is trimmed, every "." at its end removed, split at each ";", each
// piece trimmed, escaped for rich text and put after "- ", the pieces joined by line feeds under the bold
// heading: "a; b; c." gives "- a\n- b\n- c", "a;b;" gives a last line "- ".
std::optional<std::string> TestoSuggerimenti(const std::optional<std::string>& risposta);

} // namespace nubio::mappe
