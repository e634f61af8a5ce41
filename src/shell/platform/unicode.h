#pragma once

#include <string>
#include <string_view>

namespace nubio {

// Character-level Unicode helpers on ICU, for code that edits words letter by letter. Texts are handled as
// code points (std::u32string), so a position never falls inside a character; for the Basic Multilingual
// Plane (every Italian letter) a code point is one 16-bit unit. engine/utf8.h converts to and from UTF-8.

// The character's simple upper-case mapping (one code point to one, so positions stay put).
char32_t upper_char(char32_t c);
// The character's simple lower-case mapping.
char32_t lower_char(char32_t c);
// True for an upper-case letter (general category Lu).
bool is_upper_char(char32_t c);
// True for a lower-case letter (general category Ll).
bool is_lower_char(char32_t c);
// Every character upper-cased by upper_char; the length is unchanged.
std::u32string upper_text(std::u32string_view text);
// Every character lower-cased by lower_char; the length is unchanged.
std::u32string lower_text(std::u32string_view text);

// True for characters that make up words: letters of any alphabet, decimal digits, the underscore, and the
// non-spacing marks that a decomposed accent puts after its letter.
bool is_word_char(char32_t c);
// True for a non-spacing mark (general category Mn), such as a combining accent.
bool is_nonspacing_mark(char32_t c);
// True for any white-space character (space, tab, line breaks, the no-break space and the other spaces).
bool is_space_char(char32_t c);

// The canonical decomposition (NFD) of the text, not recomposed: "è" becomes "e" followed by U+0300.
std::u32string nfd(std::u32string_view text);
// The text without its non-spacing marks.
std::u32string without_nonspacing_marks(std::u32string_view text);

} // namespace nubio
