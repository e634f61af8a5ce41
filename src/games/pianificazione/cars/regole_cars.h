#pragma once

#include "engine/math.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace nubio {

class RandomGenerator;

// The rules of Cars as pure functions: the forks per level, the decision of a key press, the headings at the
// forks, the road trees' node places (laid out so that every leg runs along its fork's heading), the places
// of the trees beside the roads, and the car's engine pitch and turning.
namespace cars {

// Forks per level (1 to 4); a level outside 0..3 is held to the nearest.
inline constexpr std::array<int, 4> kStep = {1, 2, 3, 4};
int Biforcazioni(int livello);
// The turns: 0 left, 1 right.
inline constexpr int kSinistra = 0;
inline constexpr int kDestra = 1;
// The car's start point (off screen below the map), and the distance within which it counts as there.
inline const Vec2 kPartenza{0, -7};

// A key press: right with the key that turns as the route does ("TastoSx" left, "TastoDx" right).
enum class Esito { Giusta, Sbagliata };
Esito Decidi(std::string_view tasto, int svolta);
// The key's turn by its name (none for another name).
std::optional<int> SvoltaDelTasto(std::string_view tasto);

// The heading (degrees about the axis out of the screen, counter-clockwise, 0 up) the car turns to before it
// leaves fork j (0..3) on a turn; a right turn is 360 minus the left one.
float Direzione(int forcella, int svolta);
// The way a car at a heading faces (0 up, 90 left).
Vec2 Verso(float gradi);

// The route of a trial: one turn per fork of the level, each left or right with equal chance.
std::array<int, 4> PescaPercorso(int livello, RandomGenerator& rng);

// The road tree of a level: the first fork's place, and the length of the leg leaving fork j. The legs
// halve their sideways reach at each fork, so no two roads cross and the ends lie evenly apart.
Vec2 PrimaForcella(int livello);
float Tratto(int livello, int forcella);
// The node reached from `da` after fork j on a turn.
Vec2 Figlio(Vec2 da, int livello, int forcella, int svolta);
// The places of a route's nodes: node 0 the first fork, node k + 1 reached by turn k, node d + 1 its end.
std::vector<Vec2> NodiDelPercorso(int livello, const std::array<int, 4>& percorso);
// Every end of a level's tree, left to right.
std::vector<Vec2> Arrivi(int livello);
// Places for trees on the meadow of a level: on a grid, away from every road and from the keys, boxes and
// the way in from the start.
std::vector<Vec2> PostiAlberi(int livello);
// The shortest distance from a point to any road of a level's tree (the way in from the start included).
float DistanzaDaStrade(int livello, Vec2 punto);

// The engine's pitch: 0.5 when the car stands on its target (squared distance below 1e-10), else 0.5 plus
// its distance to it in x and y; each frame the pitch goes toward it by the frame time (at most all the way).
float PitchObiettivo(Vec3 macchina, Vec3 posizione);
float PassoPitch(float pitch, float obiettivo, double dt);
// The car's angle turned toward a heading by at most 100 degrees a second along the shorter arc, landing on
// it exactly; and whether an angle stands on a heading (within 0.1 degrees).
inline constexpr float kGradiAlSecondo = 100;
float Gira(float angolo, float obiettivo, double dt);
bool SuDirezione(float angolo, float obiettivo);

} // namespace cars
} // namespace nubio
