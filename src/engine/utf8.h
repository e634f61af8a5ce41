#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nubio {

/// The code point that starts at byte i of a UTF-8 text, moving i past it; a malformed or cut sequence gives
/// none (char32_t(-1)) and moves i past its first byte.
char32_t utf8_next(std::string_view utf8, std::size_t& i);
/// The code points of a UTF-8 text; malformed bytes are dropped.
std::u32string utf8_decode(std::string_view utf8);
/// UTF-8 of code points.
std::string utf8_encode(std::u32string_view code_points);

} // namespace nubio
