#include "reading/testo_brano.h"

namespace nubio::testo_brano {

namespace {

// The byte length of the white-space character at the start of s, 0 when s does not start with one.
std::size_t SpazioIniziale(std::string_view s) {
    if (s.empty())
        return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    // U+0085, U+00A0
    if (c == 0xC2 && s.size() >= 2 && (s[1] == '\x85' || s[1] == '\xA0'))
        return 2;
    if (s.size() >= 3 && c == 0xE2) {
        const auto b1 = static_cast<unsigned char>(s[1]);
        const auto b2 = static_cast<unsigned char>(s[2]);
        // U+2000..U+200A, U+2028, U+2029, U+202F, U+205F
        if (b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
            return 3;
        if (b1 == 0x81 && b2 == 0x9F)
            return 3;
    }
    // U+3000, U+1680
    if (s.substr(0, 3) == "\xE3\x80\x80" || s.substr(0, 3) == "\xE1\x9A\x80")
        return 3;
    return 0;
}

// The byte length of the white-space character that ends s, 0 when none does.
std::size_t SpazioFinale(std::string_view s) {
    for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
        std::string_view coda = s.substr(s.size() - n);
        const auto primo = static_cast<unsigned char>(coda[0]);
        // Only the start of a character can begin the tail.
        if ((primo & 0xC0) == 0x80)
            continue;
        return SpazioIniziale(coda) == n ? n : 0;
    }
    return 0;
}

} // namespace

std::string Rifila(std::string_view testo) {
    while (std::size_t n = SpazioIniziale(testo))
        testo.remove_prefix(n);
    while (std::size_t n = SpazioFinale(testo))
        testo.remove_suffix(n);
    return std::string(testo);
}

bool Vuoto(std::string_view testo) {
    return Rifila(testo).empty();
}

} // namespace nubio::testo_brano
