/*
 * Turns a passage into reading units, times them and writes the rich text that highlights one of
 * them; the speed stepper and the style value tables sit beside this. A text goes through Dividi
 * into a list of units, and that list, or one unit of it, then goes to Attesa, Componi and
 * Precedente. The same mode must be used for the split and for those calls, since it decides which
 * items count as separators. Nothing here keeps state, so the functions can be called in any
 * order.
 */
#include "reading/reader/regole_reader.h"

#include "engine/ui/rich_text.h"
#include "reading/comune/stile_brano.h"
#include "reading/sillabatore.h"
#include "shell/esercizio/contatore.h"

#include <cmath>
#include <cstdlib>

namespace nubio::regole_reader {

namespace {

// The code point at the start of s and its length in bytes (a malformed byte counts as one character).
char32_t Primo(std::string_view s, std::size_t* lunghezza = nullptr) {
    // The first byte is read unchecked, so s must not be empty. Its top bits give the length, and
    // a sequence cut short by the end of the text falls back to one byte.
    const auto b = static_cast<unsigned char>(s[0]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (n > s.size())
        n = 1;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For "è" (C3 A8) this leaves 3, which shifted by six bits and joined with 0x28 gives 0xE8.
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    if (lunghezza)
        *lunghezza = n;
    return c;
}

bool ÈFine(char c) {
    return c == '!' || c == '?' || c == '.';
}

bool IniziaConLettera(std::string_view s) {
    return !s.empty() && Sillabatore::isLetteraDiParola(Primo(s));
}

// Splits into alternating runs: a run of what `dentro` accepts, then a run of the rest, and so on.
template <class F> std::vector<std::string> Alterna(std::string_view testo, F dentro) {
    // Each pass adds exactly two items, so even indexes hold accepted runs and odd indexes the
    // rest. In sentences "Ciao. Va" gives "Ciao", ".", " Va" and "".
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < testo.size()) {
        std::size_t j = i;
        while (j < testo.size()) {
            std::size_t n = 1;
            if (!dentro(testo.substr(j), n))
                break;
            j += n;
        }
        out.emplace_back(testo.substr(i, j - i));
        std::size_t k = j;
        while (k < testo.size()) {
            std::size_t n = 1;
            if (dentro(testo.substr(k), n))
                break;
            k += n;
        }
        out.emplace_back(testo.substr(j, k - j));
        i = k;
    }
    return out;
}

std::string Numero(double v) {
    // Rounds to whole tenths first, so the decimal digit is exact: 1.5 becomes 15 and prints
    // "1,5", while 2.0 becomes 20 and prints "2".
    const long decimi = std::lround(v * 10);
    std::string s = std::to_string(decimi / 10);
    if (decimi % 10 != 0)
        s += "," + std::to_string(std::labs(decimi % 10));
    return s;
}

} // namespace

Unità UnitàDi(std::string_view opzione) {
    if (opzione == "Sillaba")
        return Unità::Sillaba;
    if (opzione == "Parola")
        return Unità::Parola;
    return Unità::Frase;
}

std::vector<std::string> DividiBranoInFrasi(std::string_view testo) {
    // A sentence is a run of anything but end marks.
    return Alterna(testo, [](std::string_view s, std::size_t& n) {
        // Single-byte steps cannot split an accented letter here: the end marks are ASCII, which
        // never occurs inside a UTF-8 sequence.
        n = 1;
        return !ÈFine(s[0]);
    });
}

std::vector<std::string> DividiBranoInParole(std::string_view testo) {
    // A word as the syllabifier reads it: an elided word and the next are one ("l'erba").
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < testo.size()) {
        // A text that opens with a separator gives j == i and an empty first word. The loop below
        // then takes at least one character, so the walk still advances.
        const std::size_t j = Sillabatore::fineParola(testo, i);
        out.emplace_back(testo.substr(i, j - i));
        std::size_t k = j;
        while (k < testo.size()) {
            std::size_t n = 1;
            if (Sillabatore::isLetteraDiParola(Primo(testo.substr(k), &n)))
                break;
            k += n;
        }
        out.emplace_back(testo.substr(j, k - j));
        i = k;
    }
    return out;
}

std::vector<std::string> Dividi(std::string_view testo, Unità unità) {
    switch (unità) {
    case Unità::Sillaba:
        return SillabatoreReader::dividiBranoInSillabe(testo);
    case Unità::Parola:
        return DividiBranoInParole(testo);
    case Unità::Frase:
        break;
    }
    return DividiBranoInFrasi(testo);
}

bool Evidenziabile(std::string_view unità, Unità modo) {
    if (modo == Unità::Frase)
        return !unità.empty() && !ÈFine(unità[0]);
    return IniziaConLettera(unità);
}

int SillabeDi(std::string_view unità, Unità modo) {
    if (!Evidenziabile(unità, modo))
        return 0;
    switch (modo) {
    case Unità::Sillaba:
        return 1;
    case Unità::Parola:
        return SillabatoreReader::contaSillabeParola(unità);
    case Unità::Frase:
        break;
    }
    int n = 0;
    // Separators have to be skipped, because the syllable counter returns at least 1 for non-empty
    // text. "Il cane" counts 1 + 2 = 3.
    for (const std::string& parola : DividiBranoInParole(unità))
        if (IniziaConLettera(parola))
            n += SillabatoreReader::contaSillabeParola(parola);
    return n;
}

double Attesa(std::string_view unità, Unità modo, double sillabeAlSecondo) {
    // The negated test also catches NaN, which "<= 0" would let through to the division.
    if (!(sillabeAlSecondo > 0))
        return 0;
    return SillabeDi(unità, modo) / sillabeAlSecondo;
}

std::string Componi(const std::vector<std::string>& unità, int i, std::string_view colore, Unità modo) {
    std::string out;
    for (std::size_t k = 0; k < unità.size(); ++k) {
        if (static_cast<int>(k) == i && Evidenziabile(unità[k], modo)) {
            out += "<color=";
            out += colore;
            out += ">";
            out += escape_rich_text(unità[k]);
            out += "</color>";
        } else {
            out += escape_rich_text(unità[k]);
        }
    }
    return out;
}

std::string Semplice(const std::vector<std::string>& unità) {
    // Index -1 matches no unit, so neither the colour nor the mode has an effect.
    return Componi(unità, -1, "", Unità::Sillaba);
}

int Precedente(const std::vector<std::string>& unità, int i, Unità modo) {
    if (i <= 0)
        return 0;
    // An index beyond the list is pulled back to its size, so the search begins at the last unit.
    if (i > static_cast<int>(unità.size()))
        i = static_cast<int>(unità.size());
    // Back past what is not highlighted (separators; in sentences the end marks between two sentences).
    int j = i - 1;
    // The search ends at 0 even if that unit is not highlightable. With "Ciao", ".", " Va", going
    // back from 2 passes over "." and returns 0.
    while (j > 0 && !Evidenziabile(unità[static_cast<std::size_t>(j)], modo))
        --j;
    return j;
}

std::string TestoVelocità(double v) {
    return Numero(v);
}

std::optional<double> LeggiVelocità(std::string_view testo) {
    std::string s(testo);
    for (char& c : s)
        if (c == ',')
            c = '.';
    if (s.empty())
        return std::nullopt;
    char* fine = nullptr;
    const double v = std::strtod(s.c_str(), &fine);
    // The whole text must be consumed, so "1,5x" is refused; the finite test refuses "inf" and
    // "nan", which strtod accepts.
    if (fine != s.c_str() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

PassoEsito Passo(std::string_view testo, bool più) {
    // Text that is not a number steps from the minimum speed instead of failing.
    const contatore::Griglia g = contatore::PassoSuGriglia(
        LeggiVelocità(testo).value_or(kVelocitàMinima), kVelocitàMinima, kVelocitàMassima, kPassoVelocità,
        più ? contatore::Sorgente::Più : contatore::Sorgente::Meno);
    return {TestoVelocità(g.valore), g.più, g.meno};
}

float Opacità(float percento) {
    // Truncation keeps the result on whole 255ths: 25 percent gives 191.25, hence 191/255.
    return std::trunc(255.0f - percento * 255.0f / 100.0f) / 255.0f;
}

std::optional<float> PercentoDi(std::string_view opzione) {
    if (opzione.empty() || opzione.back() != '%')
        return std::nullopt;
    opzione.remove_suffix(1);
    float v = 0;
    if (opzione.empty())
        return std::nullopt;
    // Digits only: a sign, a space or a decimal mark gives none. There is no upper limit, so
    // "150%" reads as 150.
    for (char c : opzione) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + static_cast<float>(c - '0');
    }
    return v;
}

std::optional<Color> ColoreTesto(int opzione) {
    switch (opzione) {
    case 0:
        return Color{0, 0, 0, 1};
    case 1:
        return stile_brano::kBlu;
    case 2:
        return Color{1, 1, 1, 1};
    case 3:
        return Color::rgb255(127, 127, 127);
    case 4:
        return stile_brano::kRosso;
    case 5:
        return stile_brano::kVerde;
    default:
        return std::nullopt;
    }
}

std::optional<Color> ColoreSfondo(int opzione) {
    return stile_brano::Sfondo(opzione);
}

std::string ColoreUnità(int opzione) {
    switch (opzione) {
    case 1:
        return "Black";
    case 2:
        return "White";
    case 3:
        return "Grey";
    case 4:
        return "#72A98F";
    case 5:
        return "#5386E4";
    // Option 0 lands here with the unknown ones, so unlike the other colour lookups this one
    // always has a value.
    default:
        return "#EF5350";
    }
}

std::optional<float> Dimensione(int opzione) {
    return stile_brano::Dimensione(opzione);
}

} // namespace nubio::regole_reader
