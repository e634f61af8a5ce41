/*
 * Converts grid positions, the building range and the wrong-answer path to and from text, keeping
 * no state between calls. Indices count from 0 and cell names from 1, so "3C" is row index 2,
 * column index 2. The two parsers return a failed Result quoting the bad text, while NomeCella
 * answers a position off the grid with an empty string.
 */
#include "subjects/orientamento/regole_orientamento.h"

#include <charconv>

namespace nubio::orientamento {

std::string NomeCella(int riga, int colonna) {
    if (riga < 0 || riga >= kLato || colonna < 0 || colonna >= kLato)
        return {};
    return std::to_string(riga + 1) + kColonne[static_cast<std::size_t>(colonna)];
}

Result<std::array<int, 2>> PosizioneCella(std::string_view nome) {
    // The digit check comes first so that subtracting '1' below can only give a row index from 0
    // to 4.
    if (nome.size() != 2 || nome[0] < '1' || nome[0] > '0' + kLato)
        return Result<std::array<int, 2>>::fail("no cell is named '" + std::string(nome) + "'");
    const std::size_t c = kColonne.find(nome[1]);
    if (c == std::string_view::npos)
        return Result<std::array<int, 2>>::fail("no cell is named '" + std::string(nome) + "'");
    return Result<std::array<int, 2>>::ok({nome[0] - '1', static_cast<int>(c)});
}

namespace {

bool Intero(std::string_view t, int& v) {
    if (t.empty())
        return false;
    // from_chars stops quietly at the first non-digit, so the end pointer must also be compared:
    // "12x" is refused. "-3" passes here and is left to the caller's range check.
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
    return errore == std::errc() && fine == t.data() + t.size();
}

} // namespace

Result<std::array<int, 2>> LeggiNumeroEdifici(std::string_view testo) {
    const std::size_t barra = testo.find('|');
    int da = 0;
    int a = 0;
    // The split is at the first bar, so in "1|2|3" the second part "2|3" fails as a number.
    if (barra == std::string_view::npos || !Intero(testo.substr(0, barra), da) ||
        !Intero(testo.substr(barra + 1), a))
        return Result<std::array<int, 2>>::fail("hand-over key 'numeroEdifici' is not two whole numbers "
                                                "joined by '|': '" +
                                                std::string(testo) + "'");
    if (da < 1 || da > a || a > kNegozi)
        return Result<std::array<int, 2>>::fail("hand-over key 'numeroEdifici' is outside 1 <= from <= to "
                                                "<= 25: '" +
                                                std::string(testo) + "'");
    return Result<std::array<int, 2>>::ok({da, a});
}

std::string TestoNumeroEdifici(int da, int a) {
    return std::to_string(da) + "|" + std::to_string(a);
}

std::vector<std::vector<std::string>> PassiPercorso(int riga, int colonna) {
    std::vector<std::vector<std::string>> passi;
    int c = 0;
    int r = 0;
    // The two counters stop independently, so the shorter arm ends early. For target (2, 1) the
    // steps are {"3A", "1B"} and {"2B"}; the target itself is never listed, and (0, 0) gives no
    // steps.
    while (c < colonna || r < riga) {
        std::vector<std::string> passo;
        if (c < colonna)
            passo.push_back(NomeCella(riga, c++));
        if (r < riga)
            passo.push_back(NomeCella(r++, colonna));
        passi.push_back(std::move(passo));
    }
    return passi;
}

} // namespace nubio::orientamento
