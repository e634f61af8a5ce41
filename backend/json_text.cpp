/*
 * Answers simple questions about JSON and UTF-8 text by scanning bytes once, without building a
 * tree or checking that the text is valid. Brackets and commas inside strings are skipped by a
 * shared helper.
 */
#include "backend/json_text.h"

namespace nubio::backend {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The index just past the string that opens at `at` (a double quote), or the text's end.
std::size_t skip_string(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // Steps over the escaped character, so \" does not end the string.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// Counts open brackets and stops early at limit + 1. [{"a":[1]}] gives 3; with limit 1 the scan
// ends at the brace with 2.
std::size_t json_nesting_depth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // One less, because the loop's ++i follows.
            i = skip_string(text, i) - 1;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) {
                    return limit + 1;
                }
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The views point into the caller's text, which must outlive them. [1, [2,3], "x,y"] gives three
// elements. A text that is no array gives none, just like an empty array.
std::vector<std::string_view> json_array_elements(std::string_view text) {
    std::vector<std::string_view> out;
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return out;
    }
    const std::string_view inside = text.substr(1, text.size() - 2);
    if (trimmed(inside).empty()) {
        return out;
    }
    std::size_t depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '"') {
            i = skip_string(inside, i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            out.push_back(trimmed(inside.substr(start, i - start)));
            start = i + 1;
        }
    }
    // No comma follows the last element, so it is added here.
    out.push_back(trimmed(inside.substr(start)));
    return out;
}

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted: é is two bytes but counts
        // as 1.
        if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

} // namespace nubio::backend
