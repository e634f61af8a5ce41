#pragma once

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The figures exercise's rules, as pure functions: the classes' figure lists, the boards of each level, the
// distractor kinds, the pool and its draw onto the slots, the hint's tints, the strikers' layout and the
// slot a released striker strikes.
namespace figure {

// The ten figures, plane ones first.
extern const std::vector<std::string> kFigurePiane;
extern const std::vector<std::string> kFigureSolide;
extern const std::vector<std::string> kFigure;

// The figure list of a class index (0 plane, 1 solid, any other all ten).
const std::vector<std::string>& ListaClasse(int classe);
// Distractors per board (3, 4, 7), figures asked for per trial (6, 12, 18) and the board's slots (9, 16, 25)
// of a level.
int Distrattori(int livello);
int Richieste(int livello);
int Caselle(int livello);

// Whether the figures asked for are one to three names of the class's list.
bool SceltaValida(const std::vector<std::string>& scelte, int classe);
// The distractor kinds: the class's list without the figures asked for (each once, in list order).
std::vector<std::string> PossibiliDistrattori(int classe, const std::vector<std::string>& scelte);

// The pool of a board: `Distrattori(livello)` names drawn from `possibili` (repeats allowed), then the
// figures asked for taking turns (the i-th is scelte[i mod count]).
std::vector<std::string> Pool(const std::vector<std::string>& scelte,
                              const std::vector<std::string>& possibili, int livello, RandomGenerator& rng);
// The names of the slots in order: for each slot an entry drawn uniformly from what is left of the pool
// ("" once it is empty).
std::vector<std::string> Distribuisci(std::vector<std::string> pool, int caselle, RandomGenerator& rng);

// A figure's picture name (lower case), and a striker's label (capitals).
std::string Minuscolo(std::string_view nome);
std::string Maiuscolo(std::string_view nome);
// The hint's tint of a picture name.
Color Tinta(std::string_view immagine);

// Which of the three strikers show and where, for one, two or three names: the first, second and third
// homes as the layout places them; the label's height is where a single striker stands.
struct PostoCassino {
    bool visibile = true;
    Vec2 posizione;
};
std::vector<PostoCassino> PostiCassini(int nomi, const std::vector<Vec2>& case_, float altezzaEtichetta);

// The slot a striker released at `punto` strikes: the nearest of all slots (the first wins ties), when
// it is shown and nearer than 0.7; none otherwise.
struct Casella {
    Vec2 posizione;
    bool mostrata = true;
};
inline constexpr float kDistanzaColpo = 0.7f;
std::optional<int> Colpita(const std::vector<Casella>& caselle, Vec2 punto);

} // namespace figure
} // namespace nubio
