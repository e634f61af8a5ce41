/*
 * Text helpers of two kinds. The encoders, splitters and the UTF-8 check work on raw bytes and
 * need no locale; the Italian case and ordering functions go through ICU, converting from UTF-8
 * and, for case, back again. Comparison uses a collator cached per thread and falls back to byte
 * order when ICU reports a failure. The splitting and trimming functions return views, so the
 * caller's text must outlive the result.
 */
#include "shell/platform/text.h"

#include "shell/platform/random.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

namespace nubio {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Returns -1 for a non-digit, which percent_decode uses to spot a malformed escape.
int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

const char kHex[] = "0123456789abcdef";
const char kUpperHex[] = "0123456789ABCDEF";

} // namespace

std::string percent_encode_segment(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    // The loop variable is unsigned so that bytes from 0x80 up give table indexes of 0 to 15. "è"
    // is the bytes C3 A8 and becomes "%C3%A8".
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kUpperHex[c >> 4];
            out += kUpperHex[c & 15];
        }
    }
    return out;
}

std::string percent_encode_query(std::string_view text) {
    return percent_encode_segment(text);
}

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a cut-off escape such as "%4" at the end is
        // copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_value(text[i + 1]);
            const int lo = hex_value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // Skips the two digits; the loop's own step passes the '%'. Decoded output is not
                // scanned again, so "%2541" gives "%41", not "A".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, at - from));
        // An empty separator would match without moving `from`, and the loop would never end. For
        // "a;" split at ";", `from` becomes 2, the text's length, where substr still gives a valid
        // empty piece.
        from = at + separator.size();
    }
}

std::string_view trim_blanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string base64_encode(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits, read back as four 6-bit indexes. The cast to uint8_t
        // keeps a negative char from spreading its sign over the higher bits.
        const std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                                std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left over, and the missing ones count as zero bits. "M" (0x4D) gives
    // indexes 19 and 16, so "TQ=="; "Ma" gives "TWE=".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const std::uint32_t v =
            std::uint32_t(std::uint8_t(bytes[i])) << 16 | (two ? std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += two ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string to_hex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::string uuid_v4(RandomGenerator& random) {
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 8) {
        // Two 64-bit draws fill the 16 bytes, lowest byte first whatever the machine's byte order,
        // so equal draws give the same UUID everywhere.
        std::uint64_t bits = random.bits();
        for (int j = 0; j < 8; ++j) {
            bytes[i + j] = static_cast<unsigned char>(bits >> (8 * j));
        }
    }
    // Puts the version in the high half of byte 6 and the variant in the top two bits of byte 8:
    // 0xAB becomes 0x4B, and 0xFF becomes 0xBF. The other 122 bits stay random.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    std::string hex = to_hex(std::string_view(reinterpret_cast<const char*>(bytes), 16));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

// Does not consult the installed random service, so a seeded run does not repeat these values;
// pass a generator where that matters.
std::string uuid_v4() {
    SystemRandomSource source;
    return uuid_v4(*source.new_generator());
}

namespace {

const icu::Locale& italian_locale() {
    static const icu::Locale locale("it", "IT");
    return locale;
}

std::string from_icu(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString to_icu(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

// A collator per thread: ICU collators must not be shared between threads while comparing.
icu::Collator* italian_collator() {
    // Created once per thread. A failed creation is remembered as null, so that thread keeps
    // comparing by bytes.
    thread_local std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(italian_locale(), status));
        if (U_FAILURE(status)) {
            made.reset();
        }
        return made;
    }();
    return collator.get();
}

} // namespace

std::string italian_upper(std::string_view utf8) {
    icu::UnicodeString text = to_icu(utf8);
    // Maps the whole string rather than single characters, so the length may change: "ß" becomes
    // "SS".
    text.toUpper(italian_locale());
    return from_icu(text);
}

std::string italian_lower(std::string_view utf8) {
    icu::UnicodeString text = to_icu(utf8);
    text.toLower(italian_locale());
    return from_icu(text);
}

int italian_compare(std::string_view a, std::string_view b) {
    icu::Collator* collator = italian_collator();
    if (collator == nullptr) {
        const int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) {
        const int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

bool italian_less(std::string_view a, std::string_view b) {
    return italian_compare(a, b) < 0;
}

// Each lead byte sets how many continuation bytes follow and supplies the top bits of the code
// point; the rest add six bits each. The decoded value is then checked, since a well-shaped
// sequence can still be invalid.
bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned int code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07;
        } else {
            // A continuation byte in lead position, or a byte from 0xF8 up, cannot start a
            // character.
            return false;
        }
        if (i + extra >= n) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (cc & 0x3f);
        }
        // Rejects forms longer than needed (C0 80 decodes to 0), surrogates (ED A0 80 decodes to
        // 0xD800) and values past the Unicode range (F4 90 80 80 decodes to 0x110000).
        if ((extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) ||
            code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace nubio
