/*
 * Converts text between UTF-8 bytes and code points. Decoding repeats one step that reads a
 * sequence and moves the index on, by the whole sequence or by one byte when it is malformed, so
 * the loop always ends and picks up again at the next readable character.
 */
#include "engine/utf8.h"

namespace nubio {

namespace {
// Lies above the largest value four bytes can carry (0x1FFFFF), so it cannot be mistaken for
// decoded text.
constexpr char32_t kNone = char32_t(-1);
}

// i must be less than s.size(), as the first byte is read without a test.
char32_t utf8_next(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    std::size_t n;
    if (c < 0x80) {
        cp = c;
        n = 1;
    } else if ((c >> 5) == 6) {
        cp = c & 0x1f;
        n = 2;
    } else if ((c >> 4) == 14) {
        cp = c & 0x0f;
        n = 3;
    } else if ((c >> 3) == 30) {
        cp = c & 0x07;
        n = 4;
    } else {
        ++i;
        return kNone;
    }
    if (i + n > s.size()) {
        ++i;
        return kNone;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) {
            ++i;
            return kNone;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += n;
    return cp;
}

std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();)
        if (char32_t cp = utf8_next(s, i); cp != kNone)
            out.push_back(cp);
    return out;
}

std::string utf8_encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

} // namespace nubio
