#pragma once

#include "engine/result.h"
#include "shell/esercizio/catena_valori.h"
#include "shell/esercizio/json_parametri.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The counting screen and its two games: the games' texts, the two ranges of counts as one chain of four
// values, the range buttons' steps and the ranges as the hand-over carries them. Pure functions.
namespace counting {

// One game of the screen: its entry text (the scene it opens and its preview "<nome>.mp4") and the texts
// of its two information buttons.
struct Gioco {
    std::string_view nome;
    std::string_view suggerimenti;
    std::string_view istruzioni;
};

// The game list, in order.
inline constexpr std::array<std::string_view, 2> kGiochi = {"Balloons", "Token"};

// The game with this entry text, or null.
const Gioco* GiocoDi(std::string_view nome);

// The four range values, in chain order: start from, start to, model from, model to.
enum Valore : std::size_t { PartenzaDa = 0, PartenzaA = 1, ModelloDa = 2, ModelloA = 3 };

// Bounds of every range value: the model never shows more than 20.
inline constexpr int kMinimo = 0;
inline constexpr int kMassimo = 20;

// The two ranges kept as 0 <= start from <= start to < model from <= model to <= 20: every trial starts
// with fewer items than the model shows.
CatenaValori Catena(int partenzaDa, int partenzaA, int modelloDa, int modelloA);

// A range as the hand-over carries it: "1|3".
std::string TestoIntervallo(int da, int a);

// A range read back from the hand-over.
struct Intervallo {
    int da = 0;
    int a = 0;
};

// Reads "da|a": two whole numbers within 0..20 with da <= a; an error naming what is wrong.
Result<Intervallo> LeggiIntervallo(std::string_view testo);

// The two ranges a game reads from its hand-over ("numeroStimoliPartenza", "numeroStimoli"); an error
// names the key when one is missing or broken, or when the start range does not lie wholly below the
// model range.
struct Intervalli {
    Intervallo partenza;
    Intervallo modello;
};
Result<Intervalli> LeggiIntervalli(const ParametriLetti& parametri);

// A count drawn uniformly from a range, both ends included.
int Estrai(const Intervallo& intervallo, RandomGenerator& rng);

// Picks one entry of `liberi` uniformly at random and removes it (the free balloon slots, the open cells
// of a grid); none when the list is empty.
std::optional<int> PrendiACaso(std::vector<int>& liberi, RandomGenerator& rng);

// The numbers da..a, in order (the free slots 1..25).
std::vector<int> Sequenza(int da, int a);

} // namespace counting
} // namespace nubio
