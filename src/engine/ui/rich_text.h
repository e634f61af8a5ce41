#pragma once

#include "engine/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

/// A piece of text with one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    /// Font size in reference units.
    float size = 32;
    Color color;

    bool operator==(const TextRun&) const = default;
};

/// Splits rich text into styled runs. Tags: <b>, <i>, <size=N>, <color=#RRGGBB>,
/// <color=#RRGGBBAA> and <color=NAME> (black, white, red, green, blue, yellow, orange, grey or gray,
/// in any case) with their closing tags; tags nest. A malformed or unknown tag, or a closing tag that
/// does not match the innermost open one, is kept as literal text. The escapes "&lt;", "&gt;" and
/// "&amp;" stand for '<', '>' and '&' (see escape_rich_text). Runs of equal style are merged; line
/// breaks stay inside the runs.
std::vector<TextRun> parse_rich_text(std::string_view text, const TextRun& base);

/// The text without its tags.
std::string strip_rich_text(std::string_view text);

/// Typed or content text made safe to place in rich text, alone or between tags: it shows exactly as
/// written and can neither open nor close a tag ('<' and '&' become escapes).
std::string escape_rich_text(std::string_view text);

} // namespace nubio
