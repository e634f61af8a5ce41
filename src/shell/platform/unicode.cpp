/*
 * Classifies and maps single code points with ICU, and builds the whole-text functions on those.
 * Values that are not Unicode scalars are screened by is_scalar before they reach ICU: the case
 * mappers return them unchanged, the tests answer false, and nfd replaces them.
 */
#include "shell/platform/unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace nubio {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_scalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

UChar32 as_icu(char32_t c) {
    return static_cast<UChar32>(c);
}

std::u32string code_points(const icu::UnicodeString& s) {
    std::u32string out;
    out.reserve(static_cast<std::size_t>(s.length()));
    for (int32_t i = 0; i < s.length();) {
        // Reads a whole surrogate pair at once, so the index must advance by the units used: 1 for
        // "è", 2 for U+1F600.
        const UChar32 c = s.char32At(i);
        out += static_cast<char32_t>(c);
        i += U16_LENGTH(c);
    }
    return out;
}

// A lone surrogate or a value past U+10FFFF becomes U+FFFD.
icu::UnicodeString from_code_points(std::u32string_view text) {
    icu::UnicodeString s;
    for (char32_t c : text) {
        s.append(as_icu(is_scalar(c) ? c : kReplacement));
    }
    return s;
}

} // namespace

char32_t upper_char(char32_t c) {
    // A letter whose upper case needs several characters has no simple mapping and stays as it is,
    // such as "ß".
    return is_scalar(c) ? static_cast<char32_t>(u_toupper(as_icu(c))) : c;
}

char32_t lower_char(char32_t c) {
    return is_scalar(c) ? static_cast<char32_t>(u_tolower(as_icu(c))) : c;
}

bool is_upper_char(char32_t c) {
    // Title-case letters such as U+01C5 have their own category, so they are neither upper nor
    // lower here.
    return is_scalar(c) && u_charType(as_icu(c)) == U_UPPERCASE_LETTER;
}

bool is_lower_char(char32_t c) {
    return is_scalar(c) && u_charType(as_icu(c)) == U_LOWERCASE_LETTER;
}

std::u32string upper_text(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) {
        c = upper_char(c);
    }
    return out;
}

std::u32string lower_text(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) {
        c = lower_char(c);
    }
    return out;
}

bool is_word_char(char32_t c) {
    if (c == U'_') {
        return true;
    }
    if (!is_scalar(c)) {
        return false;
    }
    const int8_t type = u_charType(as_icu(c));
    return u_isalpha(as_icu(c)) || type == U_DECIMAL_DIGIT_NUMBER || type == U_NON_SPACING_MARK;
}

bool is_nonspacing_mark(char32_t c) {
    return is_scalar(c) && u_charType(as_icu(c)) == U_NON_SPACING_MARK;
}

bool is_space_char(char32_t c) {
    return is_scalar(c) && u_isUWhiteSpace(as_icu(c));
}

// On an ICU failure the input comes back unchanged. The result may be longer than the input, so
// positions in one do not fit the other.
std::u32string nfd(std::u32string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || decompose == nullptr) {
        return std::u32string(text);
    }
    const icu::UnicodeString decomposed = decompose->normalize(from_code_points(text), status);
    if (U_FAILURE(status)) {
        return std::u32string(text);
    }
    return code_points(decomposed);
}

std::u32string without_nonspacing_marks(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Only separate marks are dropped: a precomposed "è" (U+00E8) is a letter and stays, so
        // run nfd first to strip accents.
        if (!is_nonspacing_mark(c)) {
            out += c;
        }
    }
    return out;
}

} // namespace nubio
