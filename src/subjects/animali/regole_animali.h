#pragma once

#include "engine/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {
class RandomGenerator;
}

// The animal classification's rules as pure functions: the three classifications and their box labels, the
// judgement by the letter a classification tests, the hint's icon, the no-repeat bag of animals, the drop
// near a box, the piece's bobbing and return.
namespace nubio::animali {

// One classification: its name, the letters of its left and right category, and which of the sprite
// name's first three letters it tests (0, 1, 2).
struct Classificazione {
    std::string_view nome;
    char sinistra;
    char destra;
    int lettera;
};
inline constexpr std::array<Classificazione, 3> kClassificazioni = {{
    {"Vertebrati - Invertebrati", 'V', 'I', 0},
    {"Polmoni - Branchie", 'P', 'B', 1},
    {"Mammiferi - Ovipari", 'M', 'O', 2},
}};

// Box points, the drop distance, the piece's home and height bounds.
inline const Vec2 kScatolaSx{-6.3f, -1.5f};
inline const Vec2 kScatolaDx{6.3f, -1.5f};
inline constexpr float kDistanzaScatola = 3;
inline const Vec2 kCasa{0, 1};
inline constexpr float kYMinimo = -4.1f;
inline constexpr float kYMassimo = 4.1f;
inline constexpr float kScalaMassima = 1.2f;

// The classification of an index (0..2; an index out of range gives the first).
const Classificazione& DiIndice(int indice);
// The two box labels: the parts before and after " - ", in capitals.
std::array<std::string, 2> Etichette(const Classificazione& c);
// The letter of a sprite's name that the classification tests ('\0' when the name is shorter).
char LetteraTestata(const Classificazione& c, std::string_view nomeSprite);
// Whether the animal belongs in the left (or right) box: the tested letter is that box's category letter;
// any other letter is wrong in both boxes.
bool Giusto(const Classificazione& c, std::string_view nomeSprite, bool sinistra);
// The hint cloud's icon (V, I, P, B, M, O are 0..5) for the animal: 0, 2, 4 for the first category's letter
// of each classification, 1, 3, 5 for the second's; `attuale` for any other letter.
int IndiceIcona(const Classificazione& c, std::string_view nomeSprite, int attuale);

// The no-repeat bag: refilled with every animal (0..n - 1) when empty; an animal drawn uniformly from it and
// taken out. Gives the animal's index.
int PescaAnimale(std::vector<int>& lista, int n, RandomGenerator& rng);

// Which box a dragged piece at `p` drops into: the left one when within 3 of its point, else the right one
// when within 3 of its point, else none.
enum class Lato { Sinistra, Destra };
std::optional<Lato> ScatolaVicina(Vec2 p);

// One frame of the resting piece's bob: it stands at home + (0, sin(phase) / 10); the phase grows by dt x
// speed, and the speed by dt x 5 while below 5 (so the bob starts slowly).
struct Oscillazione {
    float valore = 0;
    float speed = 0;
};
Vec2 PassoOscillazione(Oscillazione& o, double dt);
// One frame of the return home: the fraction min(1, 5 x dt) of what is left; `arrivato` within 0.01.
struct Ritorno {
    Vec2 posizione;
    bool arrivato = false;
};
Ritorno PassoRitorno(Vec2 p, double dt);
// One step of the glide into a box: towards `meta` at 30 units a second, never past it; the scale nearer 1
// by the fraction min(1, 10 x dt).
Vec2 PassoVerso(Vec2 p, Vec2 meta, double dt);
float PassoScala(float scala, double dt);

} // namespace nubio::animali
