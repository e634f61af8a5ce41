/*
 * Numbers the pairs 0 to 4 by their row in one table, which the trial's list and the tints refer
 * to. A kind's text also ends its picture's path, so renaming one means renaming the other.
 * Progress through a trial is measured by the pairs still left.
 */
#include "subjects/esprimersi/regole_esprimersi.h"

namespace nubio::esprimersi {

const std::array<std::array<std::string_view, 2>, kCoppie>& TipoLinee() {
    static constexpr std::array<std::array<std::string_view, 2>, kCoppie> t{{
        {"Linea Orizzontale", "Linea Verticale"},
        {"Linea Curva", "Linea Spezzata"},
        {"Linea Continua", "Linea Interrotta"},
        {"Linea Chiusa", "Linea Aperta"},
        {"Colore Primario", "Colore Secondario"},
    }};
    return t;
}

std::string ImmagineTipo(std::string_view tipo) {
    return std::string(kCartellaLinee) + std::string(tipo);
}

// A path shorter than the folder just fails the comparison, since substr(0, n) clamps. The result
// points into the caller's characters and must not outlive them.
std::string_view TipoDiImmagine(std::string_view percorso) {
    if (percorso.substr(0, kCartellaLinee.size()) == kCartellaLinee)
        return percorso.substr(kCartellaLinee.size());
    return percorso;
}

bool ConCoppiaExtra(int categoria, int classe) {
    return categoria <= 0 && classe == 0;
}

std::vector<int> ArrayRange(int categoria, int classe, int extra) {
    // Category 3 gives {2, 2, 2, 2, 2}; "Tutte" with class 0 and extra 1 gives {0, 1, 2, 3, 1}.
    if (categoria > 0)
        return std::vector<int>(kCategorie, categoria - 1);
    if (classe != 0)
        return {0, 1, 2, 3, 4};
    return {0, 1, 2, 3, extra};
}

Color Tinta(std::string_view nomeMostrato, std::string_view nomeImmagine) {
    const auto& t = TipoLinee()[kCoppiaColori];
    // The name on show decides first; under a colour name, a picture other than the primary one
    // gets violet.
    if (nomeMostrato == t[0] || nomeMostrato == t[1])
        return nomeImmagine == t[0] ? Color::rgb255(255, 219, 162) : Color::rgb255(138, 43, 226);
    return Color::rgb255(16, 16, 68);
}

std::string EtichettaSuggerimento(std::string_view tipo) {
    std::string s(tipo);
    for (std::string_view via : {std::string_view("Linea "), std::string_view("Colore ")})
        for (std::size_t p = s.find(via); p != std::string::npos; p = s.find(via, p))
            s.erase(p, via.size());
    return s;
}

int IndiceQuadrato(std::size_t rimaste) {
    // Four left gives 0, none gives 4; the current pair must already be out of the count, as five
    // would give -1.
    return kCategorie - 1 - static_cast<int>(rimaste);
}

Vec3 ScalaBarra(std::size_t rimaste) {
    return {static_cast<float>(rimaste) / 10.0f, 0.1f, 0.0f};
}

std::vector<std::string> Categorie(int classe) {
    std::vector<std::string> c{"Tutte", "Linea Orizzontale/Verticale", "Linea Curva/Spezzata",
                               "Linea Continua/Interrotta", "Linea Chiusa/Aperta"};
    // Added last, so indices 1 to 4 keep their pairs.
    if (classe == 1)
        c.emplace_back("Colore Primario/Secondario");
    return c;
}

} // namespace nubio::esprimersi
