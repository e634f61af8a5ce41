#pragma once

#include "engine/math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of Snowman as pure functions: the shelf sizes, the cycle of broken looks, right or wrong by the
// picture's name, the glide into the box and the hint's draw.
namespace snowman {

// Snowmen on the shelves per level: the target plus the 20, 28, 40 or 57 distractors the hub names.
inline constexpr std::array<int, 4> kFigure = {21, 29, 41, 58};
// The broken looks "Toys1" to "Toys10".
inline constexpr int kAspetti = 10;
// Where the pictures of the snowmen lie; "Toys0" is the complete look.
inline constexpr std::string_view kCartellaToys =
    "Immagini/Abilità strumentali/FunzioniEsecutive/Attenzione/Snowman/Toys/Toys";
// The glide into the box moves toward this point, 5 units a second, and ends within 0.1 of the box's centre
// or on the point itself.
inline const Vec2 kPuntoPlanata{7.08f, -1.9f};
inline const Vec2 kCentroScatola{7.08f, -2.0f};
inline constexpr float kVelocitàPlanata = 5;
inline constexpr float kFinePlanata = 0.1f;
// A snowman dragged within this distance of the box is placed in it.
inline constexpr float kDistanzaScatola = 1.5f;

// The snowmen of a level (0..3; others are clamped) and the record's "distrattori" (that number minus 1).
int Figure(int livello);
int Distrattori(int livello);

// The picture path of look k (0 complete, 1..10 broken).
std::string Aspetto(int k);
// The picture's own name: the last part of its path ("Toys3").
std::string_view NomeImmagine(std::string_view percorso);
// A snowman placed in the box is right when its picture is not the complete look.
bool ÈRotto(std::string_view percorso);

// Draws the target's look from the pool of looks not yet used in this cycle (refilled with 1..10 when
// empty): one look uniformly among those left, removed from the pool. Each look comes once every ten trials.
int PescaAspetto(std::vector<int>& pool, RandomGenerator& rng);

// One step of the glide: toward the glide point by at most 5 × dt, never past it.
Vec2 PassoPlanata(Vec2 posizione, double dt);
// Whether the glide has ended (within 0.1 of the box's centre, or on the glide point).
bool PlanataFinita(Vec2 posizione);

// The hint: floor(c / 2) distinct snowmen drawn uniformly among the c of the shelf but the target.
std::vector<int> DaNascondere(int figure, int bersaglio, RandomGenerator& rng);

// The home places of a level's snowmen, row by row from the top (x left to right), inside the bookcase;
// and the size of each snowman's picture at that level (before its 0.8 scale).
std::vector<Vec2> Posizioni(int livello);
Vec2 DimensioneFigura(int livello);
// The rows of a level (how many snowmen stand on each shelf, from the top) and their heights.
std::vector<int> Righe(int livello);
std::vector<float> AltezzeRighe(int livello);

} // namespace snowman
} // namespace nubio
