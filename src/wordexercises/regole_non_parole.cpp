#include "wordexercises/regole_non_parole.h"

namespace nubio::nonparole {

namespace {

// A byte of the text that is a consonant letter: ASCII and not a vowel (accented vowels are two bytes, both
// above 0x7F).
bool Consonante(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80)
        return false;
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return false;
    default:
        return true;
    }
}

bool In(char c, std::string_view insieme) {
    return insieme.find(c) != std::string_view::npos;
}

// The stops and f, v before a liquid: the clusters that begin Italian syllables ("tr", "bl", "fr").
bool OstruenteELiquida(std::string_view a) {
    return a.size() == 2 && In(a[0], "bcdfgptv") && (a[1] == 'r' || a[1] == 'l');
}

// "ch" and "gh": one sound.
bool Digramma(std::string_view a) {
    return a.size() == 2 && (a[0] == 'c' || a[0] == 'g') && a[1] == 'h';
}

// The same consonant again, alone or as the head of its cluster: "l-la", "c-chi", "f-fri", "t-tra", "c-qua".
bool Doppia(char coda, std::string_view a) {
    if (coda == 'c' && a == "q")
        return true;
    if (a.empty() || a[0] != coda || coda == 'h' || coda == 'q')
        return false;
    return a.size() == 1 || OstruenteELiquida(a) || Digramma(a);
}

// After l or r: one consonant (not the other liquid after l), a stop or f, v with its liquid, ch, gh.
bool DopoLiquida(char coda, std::string_view a) {
    if (a.size() == 1)
        return !(coda == 'l' && a[0] == 'r') && a[0] != 'q';
    return OstruenteELiquida(a) || Digramma(a);
}

// After n: any consonant but the labials (m before them) and the liquids; the clusters of a stop or f, v
// with a liquid, ch, gh, gl ("in-gle-se") and the s clusters ("in-sta", "con-stra").
bool DopoN(std::string_view a) {
    if (a.size() == 1)
        return !In(a[0], "bpmlrq");
    if (a[0] == 's')
        return a.size() <= 3 && In(a[1], "ptc") && (a.size() == 2 || a[2] == 'r');
    if (In(a[0], "bp"))
        return false;
    return OstruenteELiquida(a) || Digramma(a);
}

// After m: only p and b, alone or with a liquid ("cam-po", "om-bra", "com-pro").
bool DopoM(std::string_view a) {
    return (a[0] == 'p' || a[0] == 'b') && (a.size() == 1 || OstruenteELiquida(a));
}

// After s: a stop, alone, with r or as ch, gh ("pas-ta", "mas-tro").
bool DopoS(std::string_view a) {
    if (!In(a[0], "ptcbdg"))
        return false;
    return a.size() == 1 || (a.size() == 2 && (a[1] == 'r' || Digramma(a)));
}

// The vowel letters a syllable ends or begins with (an accented vowel counts once).
int VocaliInFondo(std::string_view s) {
    int n = 0;
    for (std::size_t i = s.size(); i > 0 && !Consonante(s[i - 1]); --i)
        if ((static_cast<unsigned char>(s[i - 1]) & 0xC0) != 0x80)
            ++n;
    return n;
}
int VocaliInTesta(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size() && !Consonante(s[i]); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

std::string_view Coda(std::string_view sillaba) {
    std::size_t i = sillaba.size();
    while (i > 0 && Consonante(sillaba[i - 1]))
        --i;
    if (i == 0)
        return {}; // no vowel at all: no coda to speak of
    return sillaba.substr(i);
}

std::string_view Attacco(std::string_view sillaba) {
    std::size_t i = 0;
    while (i < sillaba.size() && Consonante(sillaba[i]))
        ++i;
    return sillaba.substr(0, i);
}

int Lettere(std::string_view testo) {
    int n = 0;
    for (char c : testo)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // continuation bytes are not letters
            ++n;
    return n;
}

bool HaAccento(std::string_view testo) {
    for (char c : testo)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool PuòChiudere(std::string_view sillaba) {
    if (sillaba.empty() || Consonante(sillaba.back()))
        return false;
    // The only bytes above 0x7F are the two of an accented vowel: one that is not the last letter sits
    // before the last two bytes.
    const std::size_t fine =
        static_cast<unsigned char>(sillaba.back()) >= 0x80 ? sillaba.size() - 2 : sillaba.size();
    return !HaAccento(sillaba.substr(0, fine));
}

std::string SenzaAccenti(std::string_view testo) {
    std::string out;
    out.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c == 0xC3 && i + 1 < testo.size()) {
            // à á è é ì í ò ó ù ú are C3 A0..BA in UTF-8.
            switch (static_cast<unsigned char>(testo[i + 1])) {
            case 0xA0:
            case 0xA1:
                out += 'a';
                ++i;
                continue;
            case 0xA8:
            case 0xA9:
                out += 'e';
                ++i;
                continue;
            case 0xAC:
            case 0xAD:
                out += 'i';
                ++i;
                continue;
            case 0xB2:
            case 0xB3:
                out += 'o';
                ++i;
                continue;
            case 0xB9:
            case 0xBA:
                out += 'u';
                ++i;
                continue;
            default:
                break;
            }
        }
        out += testo[i];
    }
    return out;
}

bool UnioneAmmessa(std::string_view prima, std::string_view seconda) {
    const std::string_view a = Attacco(seconda);
    if (!a.empty() && a[0] == 'h')
        return false; // h is written only after c and g
    const std::string_view coda = Coda(prima);
    if (coda.empty() && !a.empty())
        return true;
    if (coda.empty()) {
        // Two vowels in hiatus ("po-e-ta", "pa-u-ra"), never the same one twice ("caa") and never a run of
        // three ("to" + "ao", "pai" + "o").
        if (prima.empty() || seconda.empty())
            return false;
        return prima.back() != seconda.front() && VocaliInFondo(prima) + VocaliInTesta(seconda) <= 2;
    }
    if (coda.size() > 1 || a.empty())
        return false;
    const char c = coda[0];
    if (Doppia(c, a))
        return true;
    switch (c) {
    case 'l':
    case 'r':
        return DopoLiquida(c, a);
    case 'n':
        return DopoN(a);
    case 'm':
        return DopoM(a);
    case 's':
        return DopoS(a);
    default:
        return false;
    }
}

} // namespace nubio::nonparole
