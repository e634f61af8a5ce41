#pragma once

#include <optional>
#include <vector>

namespace nubio {

class RandomGenerator;

// Token's rules: the grids that fill as five stacks, and what a press on the insert or the confirm button
// does.
namespace token {

// Cells of a grid (children 0 to 24, row by row, five to a row; row 0 lies at the bottom).
inline constexpr int kCelle = 25;
inline constexpr int kColonne = 5;

// A grid being filled like five stacks: at first only the cells of the first row are open; filling cell c
// opens c + 5, the next cell of its column, while there is one.
class GrigliaPile {
  public:
    GrigliaPile();
    // Fills an open cell chosen uniformly at random and gives it; none when every cell is full.
    std::optional<int> Riempi(RandomGenerator& rng);
    // The open cells, in the order they were opened.
    const std::vector<int>& Aperte() const { return aperte_; }

  private:
    std::vector<int> aperte_;
};

// What was pressed.
enum class Pulsante { Inserisci, Conferma };

// What a press leaves: the tokens on the child's grid, and the trial's outcome when the press ends it.
struct Esito {
    int pedine = 0;
    std::optional<bool> giusta;
};

// The insert button adds a token and ends the trial wrong once the grid holds more than the model; the
// confirm button ends it right exactly when the two counts are equal.
Esito Premi(Pulsante pulsante, int pedine, int modello);

} // namespace token
} // namespace nubio
