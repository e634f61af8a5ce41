#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// Percent-encodes one path segment: only RFC 3986 unreserved characters (A-Z a-z 0-9 - . _ ~) are kept.
std::string percent_encode_segment(std::string_view text);
// Percent-encodes a query value (same set as a segment, so '&', '=', '+' and ' ' are always encoded).
std::string percent_encode_query(std::string_view text);
// Decodes %XX escapes (and nothing else); a malformed escape is kept as it is.
std::string percent_decode(std::string_view text);

// The pieces of the text between occurrences of `separator` (not empty), in order: empty pieces are kept, so
// an empty text is one empty piece and "a;" two. The pieces point into the text.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
// The text without the ASCII blanks at either end (space, tab, line feed, carriage return, vertical tab,
// form feed); blanks inside stay. Points into the text.
std::string_view trim_blanks(std::string_view text);

// A random (version 4) UUID written 8-4-4-4-12 in lower-case hex.
std::string uuid_v4(RandomGenerator& random);
// A random UUID from the system's entropy.
std::string uuid_v4();

// Lower-case hex of the bytes.
std::string to_hex(std::string_view bytes);
// Bytes in base64: the standard alphabet ("+", "/"), padded with "=", on one line.
std::string base64_encode(std::string_view bytes);

// The text as Italian upper case (accented letters too: "è" -> "È"); UTF-8 in and out.
std::string italian_upper(std::string_view utf8);
// The text as Italian lower case; UTF-8 in and out.
std::string italian_lower(std::string_view utf8);

// Compares two names in Italian dictionary order (accents and case matter only to break ties):
// negative, zero or positive.
int italian_compare(std::string_view a, std::string_view b);
// True when a sorts before b in Italian order; usable with std::sort.
bool italian_less(std::string_view a, std::string_view b);

// True when every byte sequence is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

} // namespace nubio
