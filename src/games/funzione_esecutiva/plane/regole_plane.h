#pragma once

#include "engine/math.h"

#include <array>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of Plane as pure functions: the eight colours, the houses per level and their places, the draw
// of a trial's banners and asked position, the colour match, the hint's draw and the balloon's glide.
namespace plane {

// Houses (and colours).
inline constexpr int kCase = 8;
// Planes (and houses) per level ("lunghezzaSequenza").
inline constexpr std::array<int, 4> kStep = {3, 5, 6, 8};
// An empty entry of `scelta`.
inline constexpr int kVuoto = 100;
// Where the balloon waits above the scene and where it shows its number.
inline const Vec2 kMongolfieraSu{0, 7};
inline const Vec2 kMongolfieraGiù{0, 3};

// The houses (and planes) of a level (0..3; others are held to the nearest).
int Lunghezza(int livello);
// Colour number c (1..8) as the banners and houses show it: green, black, red, yellow, purple, orange, light
// blue, pink.
Color Colore(int numero);
// The places of a level's houses.
std::vector<Vec2> Posizioni(int livello);
// A one-to-one assignment of the level's places to houses 1..n, every assignment equally likely: entry i is
// the place of house i + 1.
std::vector<Vec2> AssegnaPosizioni(int livello, RandomGenerator& rng);

// The banners of a trial: entries 0..n-1 are n different colour numbers in flight order, each drawn from 1..8
// and drawn again while it equals an earlier one; the rest are kVuoto. Entry i is also the colour of house
// i + 1.
std::array<int, kCase> PescaColori(int n, RandomGenerator& rng);
// The position asked by the balloon, 1..n.
int PescaNumero(int n, RandomGenerator& rng);
// Whether two colours are the same (the four components as a vector, squared distance below 1e-10).
bool StessoColore(Color a, Color b);

// The hint: floor(n / 2) of houses 1..n, never house `numeroScelto`, drawn one after another.
std::vector<int> DaNascondere(int n, int numeroScelto, RandomGenerator& rng);

// One frame of the balloon's glide toward its goal: min(1, 5 × dt) of the way.
Vec2 PassoMongolfiera(Vec2 posizione, Vec2 meta, double dt);

} // namespace plane
} // namespace nubio
