#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nubio::backend {

// The deepest nesting of arrays and objects in a JSON text, strings skipped; counting stops past `limit`
// (the result is then limit + 1), so any text is measured in one pass without recursion.
std::size_t json_nesting_depth(std::string_view text, std::size_t limit);

// The texts of the elements of a JSON array, exactly as they stand in it. The text must be valid JSON
// (parsed before); anything that is not an array gives no elements.
std::vector<std::string_view> json_array_elements(std::string_view text);

// The length of a UTF-8 text in code points (continuation bytes are not counted).
std::size_t utf8_length(std::string_view text);

} // namespace nubio::backend
