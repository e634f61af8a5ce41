#pragma once

#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of "Battery" as pure functions: what each trial puts in the two containers (the target's count
// drawn from the range, the other holding `differenza` fewer, which slots show, which elements are drawn
// smaller), what the hint takes away, and the verdict's pictures and sound.
namespace battery {

// Element slots per container, and the scale of a smaller element.
inline constexpr int kSlot = 10;
inline constexpr float kScalaPiccola = 0.8f;
// The names that mark the first slot of the target container and of the other.
inline constexpr std::string_view kMaggiore = "Maggiore";
inline constexpr std::string_view kMinore = "Minore";

// One container's content.
struct Contenuto {
    // The slots shown (distinct, in the order drawn) and, among them, those drawn smaller.
    std::vector<int> mostrati;
    std::vector<int> piccoli;
};

// One trial.
struct Prova {
    // The target's count and which container (0 or 1) holds it.
    int target = 0;
    int contenitoreTarget = 0;
    // Content of each container, by index.
    Contenuto contenitori[2];
};

// Draws a trial: the target count uniformly in minimo..massimo, the target container 0 or 1, t slots of
// the target's ten and t - differenza of the other's; with different sizes, floor(n / 2) of each
// container's n shown elements (when n is 2 or more) drawn smaller.
Prova PreparaProva(int minimo, int massimo, int differenza, bool dimensioniDiverse, RandomGenerator& rng);

// How many elements the hint hides from each container when the smaller one shows `mostratiMinore`:
// floor(s / 2) when s is 2 or more, else none.
int DaNascondere(int mostratiMinore);

// What the verdict shows and plays.
struct Verdetto {
    std::string_view verdetto;
    std::string_view mascotte;
    std::string_view suono;
};
// The pictures and the sound of a right or a wrong answer.
const Verdetto& VerdettoDi(bool giusto);

// The mascot's pictures: at rest, and while the child chooses.
inline constexpr std::string_view kMascotteRiposo =
    "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Battery1";
inline constexpr std::string_view kMascotteAttesa =
    "Immagini/Abilità strumentali/Calcolo/Preverbale/Battery/Battery2";

} // namespace battery
} // namespace nubio
