#include "reading/comprensione/regole_comprensione.h"

#include "engine/ui/rich_text.h"

#include <array>

namespace nubio::regole_comprensione {

namespace {

const Color kGrigio{0.5f, 0.5f, 0.5f, 1};
const std::array<Color, 3> kColoriComuni = {Color::rgb255(239, 83, 80), Color::rgb255(114, 169, 143),
                                            Color::rgb255(83, 134, 228)};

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

Presentazione PresentazioneDi(int valore) {
    if (valore == 0)
        return Presentazione::Testo;
    if (valore == 1)
        return Presentazione::SoloAscolto;
    return Presentazione::TestoEAscolto;
}

std::optional<float> DimensioneFont(int valore) {
    switch (valore) {
    case 0:
        return 25.f;
    case 1:
        return 15.f;
    case 2:
        return 35.f;
    default:
        return std::nullopt;
    }
}

std::optional<Color> ColoreTesto(int valore) {
    switch (valore) {
    case 0:
        return Color{0, 0, 0, 1};
    case 1:
        return Color{1, 1, 1, 1};
    case 2:
        return kGrigio;
    case 3:
    case 4:
    case 5:
        return kColoriComuni[static_cast<std::size_t>(valore - 3)];
    default:
        return std::nullopt;
    }
}

std::optional<Color> ColoreSfondo(int valore) {
    switch (valore) {
    case 0:
        return Color{1, 1, 1, 1};
    case 1:
        return Color{0, 0, 0, 1};
    default:
        return ColoreTesto(valore);
    }
}

std::optional<int> Velocità(int sillabe, double secondi) {
    if (!(secondi > 0))
        return std::nullopt;
    return static_cast<int>(static_cast<double>(sillabe) / secondi);
}

std::string TestoRisultati(int corrette, int errate, std::optional<int> velocità) {
    return "Domande corrette: " + std::to_string(corrette) + "\nDomande errate: " + std::to_string(errate) +
           "\nSillabe al secondo: " + (velocità ? std::to_string(*velocità) : std::string("non misurata"));
}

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

EsitoDomanda VerificaDomanda(const CampiDomanda& campi, const BraniComprensione::Brano::Domanda* modificata) {
    for (const std::string* campo :
         {&campi.testo, &campi.corretta, &campi.alternativa1, &campi.alternativa2, &campi.alternativa3}) {
        if (Vuoto(*campo))
            return EsitoDomanda::CampoVuoto;
    }
    if (modificata && campi.testo == modificata->testo && campi.corretta == modificata->a &&
        campi.alternativa1 == modificata->b && campi.alternativa2 == modificata->c &&
        campi.alternativa3 == modificata->d)
        return EsitoDomanda::NessunCambio;
    return EsitoDomanda::Valida;
}

void ScriviDomanda(const CampiDomanda& campi, BraniComprensione::Brano::Domanda& domanda) {
    domanda.testo = campi.testo;
    domanda.a = campi.corretta;
    domanda.corretta = campi.corretta;
    domanda.b = campi.alternativa1;
    domanda.c = campi.alternativa2;
    domanda.d = campi.alternativa3;
}

CampiDomanda CampiDi(const BraniComprensione::Brano::Domanda& domanda) {
    return {domanda.testo, domanda.corretta, domanda.b, domanda.c, domanda.d};
}

std::string EtichettaDomanda(const BraniComprensione::Brano::Domanda& d) {
    return "<b>" + escape_rich_text(d.testo) + "</b>\n<color=#FF9203> •</color> " + escape_rich_text(d.a) +
           "\n • " + escape_rich_text(d.b) + "\n • " + escape_rich_text(d.c) + "\n • " +
           escape_rich_text(d.d);
}

} // namespace nubio::regole_comprensione
