#pragma once

#include "engine/result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The shop grid's rules as pure functions: cell names, the building range of the hand-over, the path shown
// after a wrong answer.
namespace nubio::orientamento {

// The grid: columns "A".."E" (index 0..4), rows 1..5 (index = number - 1).
inline constexpr int kLato = 5;
inline constexpr int kCelle = kLato * kLato;
inline constexpr std::string_view kColonne = "ABCDE";
// The shop pictures are numbered 0..24; a trial shows from 1 to 25 of them.
inline constexpr int kNegozi = 25;

// A cell's name: its row number followed by its column letter ("1A", "3C", "5E").
std::string NomeCella(int riga, int colonna);
// The row and column index of a cell's name; an error for anything that names no cell.
Result<std::array<int, 2>> PosizioneCella(std::string_view nome);

// "numeroEdifici": the bounds from and to in decimal joined by "|", with 1 <= from <= to <= 25.
Result<std::array<int, 2>> LeggiNumeroEdifici(std::string_view testo);
std::string TestoNumeroEdifici(int da, int a);

// The path after a wrong answer to the target at (riga, colonna): step k (k * 0.5 s after the answer) lights
// the cells of entry k, one more of the target's row from column A and one more of its column from row 1,
// each until it reaches the target; the target turns green at 0.5 s times the number of steps, which is the
// larger of its row and column index.
std::vector<std::vector<std::string>> PassiPercorso(int riga, int colonna);

} // namespace nubio::orientamento
