#include "reading/sillabatore.h"

#include <cstdint>

namespace nubio {

namespace {

// One decoded character and where its bytes start. A byte that is not valid UTF-8 stands for itself, so
// the slices still give the original text back.
struct Char {
    char32_t cp;
    std::uint32_t offset;
};

// Decodes one character at s[i], returns its length in bytes (at least 1).
std::size_t DecodeAt(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        out = 0xDC00 + b0; // a lone byte: a value no valid text decodes to
        return 1;
    }
    if (i + len > s.size()) {
        out = 0xDC00 + b0;
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            out = 0xDC00 + b0;
            return 1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    out = cp;
    return len;
}

// Upper case for the scripts the passages use (Latin-1 and Latin Extended-A); other characters unchanged.
char32_t ToUpper(char32_t c) {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    }
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if (c == 0xB5) {
        return 0x39C;
    }
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) {
            return 'I';
        }
        if (c == 0x17F) {
            return 'S';
        }
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x138 || c == 0x149) {
            return c;
        }
        if (oddUpper) {
            return (c & 1) == 0 ? c - 1 : c;
        }
        return (c & 1) == 1 ? c - 1 : c;
    }
    return c;
}

bool IsUpperVowel(char32_t u) {
    switch (u) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 0xC1:
    case 0xC9:
    case 0xCD:
    case 0xD3:
    case 0xDA: // Á É Í Ó Ú
    case 0xC0:
    case 0xC8:
    case 0xCC:
    case 0xD2:
    case 0xD9: // À È Ì Ò Ù
        return true;
    default:
        return false;
    }
}

bool IsUpperI(char32_t u) {
    return u == 'I' || u == 0xCD || u == 0xCC;
}
bool IsUpperIU(char32_t u) {
    return IsUpperI(u) || u == 'U' || u == 0xDA || u == 0xD9;
}

bool IsWordLetterCp(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return true;
    }
    switch (c) {
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3:
    case 0xFA: // á é í ó ú
    case 0xE0:
    case 0xE8:
    case 0xEC:
    case 0xF2:
    case 0xF9: // à è ì ò ù
    case 0xC1:
    case 0xC9:
    case 0xCD:
    case 0xD3:
    case 0xDA:
    case 0xC0:
    case 0xC8:
    case 0xCC:
    case 0xD2:
    case 0xD9:
        return true;
    default:
        return false;
    }
}

// The straight and the typographic apostrophe.
bool IsApostrophe(char32_t c) {
    return c == '\'' || c == 0x2019;
}

// The end of the word that starts at i: a run of letters, an apostrophe between two letters included (an
// elided word and the next are one word); i itself when no letter stands there.
std::size_t WordEnd(std::string_view s, std::size_t i) {
    const std::size_t start = i;
    while (i < s.size()) {
        char32_t cp;
        const std::size_t len = DecodeAt(s, i, cp);
        if (IsWordLetterCp(cp)) {
            i += len;
            continue;
        }
        // Past the word's first character a letter always stands before i, so only the next one is tested.
        if (IsApostrophe(cp) && i > start && i + len < s.size()) {
            char32_t next;
            DecodeAt(s, i + len, next);
            if (IsWordLetterCp(next)) {
                i += len;
                continue;
            }
        }
        break;
    }
    return i;
}

// Small buffer for the upper-cased characters of one word; words longer than this use the heap.
struct Word {
    static constexpr std::size_t kInline = 64;
    Char inlineBuf[kInline];
    std::vector<Char> heap;
    Char* data = inlineBuf;
    std::size_t n = 0;
    std::uint32_t bytes = 0;

    explicit Word(std::string_view w) {
        bytes = static_cast<std::uint32_t>(w.size());
        std::size_t count = 0;
        for (std::size_t i = 0; i < w.size();) {
            char32_t cp;
            i += DecodeAt(w, i, cp);
            ++count;
        }
        if (count > kInline) {
            heap.resize(count);
            data = heap.data();
        }
        for (std::size_t i = 0; i < w.size();) {
            char32_t cp;
            const std::size_t len = DecodeAt(w, i, cp);
            data[n++] = Char{ToUpper(cp), static_cast<std::uint32_t>(i)};
            i += len;
        }
        // An apostrophe between two letters joins an elided word to the next ("l'erba", "un'amica"): the
        // rules read the letters as one word ("LERBA"), and the apostrophe stays in its syllable's slice.
        std::size_t k = 0;
        for (std::size_t p = 0; p < n; ++p) {
            const bool elisione = p > 0 && p + 1 < n && IsApostrophe(data[p].cp) &&
                                  IsWordLetterCp(data[p - 1].cp) && IsWordLetterCp(data[p + 1].cp);
            if (!elisione)
                data[k++] = data[p];
        }
        n = k;
    }
    char32_t u(std::size_t p) const { return data[p].cp; }
    std::uint32_t end(std::size_t p) const { return p + 1 < n ? data[p + 1].offset : bytes; }
};

// Walks the word rules and calls cut(byteOffset) after every closed syllable that is not the word's end.
template <class Cut> void WalkWord(const Word& w, VarianteSillabatore variante, Cut&& cut) {
    const std::size_t n = w.n;
    std::size_t p = 0;
    while (p < n) {
        const char32_t c = w.u(p);
        // "qu" before a vowel is one onset: its u is no vowel of its own ("qui", "quie-to", "ac-qua").
        const bool uDiQu = c == 'U' && p > 0 && w.u(p - 1) == 'Q' && p + 1 < n && IsUpperVowel(w.u(p + 1));
        if (!IsUpperVowel(c) || uDiQu) {
            ++p;
            continue;
        }
        enum { Close, Open, TakeTwo } outcome;
        if (p + 1 == n) {
            outcome = Open; // rule 1: both outcomes end the same at the word's end
        } else if (IsUpperI(w.u(p + 1))) {
            outcome = (p + 2 == n || IsUpperVowel(w.u(p + 2))) ? Close : Open; // rule 2
        } else if (IsUpperVowel(w.u(p + 1))) {
            outcome = IsUpperIU(c) ? Open : Close; // rule 3
        } else if (p + 2 == n) {
            outcome = TakeTwo; // rule 4
        } else {
            const char32_t c1 = w.u(p + 1);
            const char32_t c2 = w.u(p + 2);
            if (IsUpperVowel(c2)) {
                outcome = Close; // rule 5
            } else if (c1 == c2 || (c1 == 'R' && c2 == 'L')) {
                outcome = TakeTwo; // rule 6
            } else if (variante == VarianteSillabatore::Comprensione
                           ? (c1 == 'S' || c1 == 'G')
                           : (c1 == 'S' || (c1 == 'G' && c2 == 'N'))) {
                outcome = Close; // rule 7
            } else if (c2 == 'R' || c2 == 'L' || c2 == 'H') {
                outcome = Close; // rule 8
            } else {
                outcome = TakeTwo; // rule 9
            }
        }
        switch (outcome) {
        case Close:
            if (p + 1 < n) {
                cut(w.end(p));
            }
            p += 1;
            break;
        case Open:
            p += 1;
            break;
        case TakeTwo:
            if (p + 2 < n) {
                cut(w.end(p + 1));
            }
            p += 2;
            break;
        }
    }
}

// Calls onWord(word) and onSeparator(separator, isLast) along a passage, as the passage walk defines them.
template <class OnWord, class OnSep> void WalkPassage(std::string_view s, OnWord&& onWord, OnSep&& onSep) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t wordStart = i;
        i = WordEnd(s, i);
        onWord(s.substr(wordStart, i - wordStart));
        const std::size_t sepStart = i;
        while (i < s.size()) {
            char32_t cp;
            const std::size_t len = DecodeAt(s, i, cp);
            if (IsWordLetterCp(cp)) {
                break;
            }
            i += len;
        }
        onSep(s.substr(sepStart, i - sepStart));
    }
}

} // namespace

bool Sillabatore::isVocale(char32_t c) {
    return IsUpperVowel(ToUpper(c));
}

bool Sillabatore::isLetteraDiParola(char32_t c) {
    return IsWordLetterCp(c);
}

std::size_t Sillabatore::fineParola(std::string_view testo, std::size_t da) {
    return WordEnd(testo, da);
}

std::vector<std::string> Sillabatore::dividiParolaInSillabe(std::string_view parola,
                                                            VarianteSillabatore variante) {
    std::vector<std::string> out;
    if (parola.empty()) {
        return out;
    }
    const Word w(parola);
    std::uint32_t start = 0;
    WalkWord(w, variante, [&](std::uint32_t at) {
        out.emplace_back(parola.substr(start, at - start));
        start = at;
    });
    out.emplace_back(parola.substr(start));
    return out;
}

int Sillabatore::contaSillabeParola(std::string_view parola, VarianteSillabatore variante) {
    if (parola.empty()) {
        return 0;
    }
    const Word w(parola);
    int count = 1;
    WalkWord(w, variante, [&](std::uint32_t) { ++count; });
    return count;
}

std::vector<std::string> Sillabatore::dividiBranoInSillabe(std::string_view brano,
                                                           VarianteSillabatore variante) {
    std::vector<std::string> out;
    WalkPassage(
        brano,
        [&](std::string_view word) {
            if (word.empty()) {
                return;
            }
            const Word w(word);
            std::uint32_t start = 0;
            WalkWord(w, variante, [&](std::uint32_t at) {
                out.emplace_back(word.substr(start, at - start));
                start = at;
            });
            out.emplace_back(word.substr(start));
        },
        [&](std::string_view sep) {
            if (variante == VarianteSillabatore::Reader) {
                out.emplace_back(sep);
            }
        });
    return out;
}

int Sillabatore::contaSillabeBrano(std::string_view brano, VarianteSillabatore variante) {
    int count = 0;
    WalkPassage(
        brano, [&](std::string_view word) { count += contaSillabeParola(word, variante); },
        [](std::string_view) {});
    return count;
}

} // namespace nubio
