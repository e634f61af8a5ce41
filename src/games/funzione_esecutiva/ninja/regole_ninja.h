#pragma once

#include "engine/math.h"

#include <array>
#include <string_view>

namespace nubio {

// The rules of Ninja as pure functions: the path length per level, the order the child must tap in, the way
// the ninja faces, and one frame of a jump.
namespace ninja {

// The path rocks (the start rock and the goal rock come after them).
inline constexpr int kRocce = 10;
// Rocks on the path per level ("lunghezzaSequenza"); the hint hides the other 8, 7, 6 or 4.
inline constexpr std::array<int, 4> kStep = {2, 3, 4, 6};
// The picture number of each path rock before the first shuffle: five of each picture.
inline constexpr std::array<int, kRocce> kDimensione = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
// The ninja lands this much above a rock's own position.
inline constexpr float kAltezzaAtterraggio = 0.65f;
// The goal rock's picture bears this name; no path rock's picture does.
inline constexpr std::string_view kNomeTraguardo = "RisorsaDx";

// The path length of a level (0..3; others are held to the nearest).
int Lunghezza(int livello);
// The path rocks left out of the path, which the hint hides.
int NascosteDalSuggerimento(int livello);

// One tap during a trial: whether it hit the rock due and whether it ended the trial (a wrong tap, or the
// right tap on the path's last rock). `sequenza` is the position in `ordine` of the rock due; it counts
// down by one at every tap (below 0 nothing more is due, and any tap is taken as wrong).
struct Tocco {
    bool giusto = false;
    bool fine = false;
};
Tocco Tocca(const std::array<int, kRocce>& ordine, int& sequenza, int roccia);

// Whether the ninja turns left toward a target: during the demonstration when the target lies to its left,
// for a tap also when it lies straight above or below.
bool GuardaSinistra(float xBersaglio, float xNinja, bool perTocco);
// The rotation about the vertical axis, in degrees, of a ninja (or a mirrored rock) facing left or right.
float RotazioneVerso(bool sinistra);

// Where the ninja lands on a rock.
Vec2 PuntoAtterraggio(Vec2 roccia);

// A jump under way: set when it starts, from where the ninja stands.
struct Salto {
    Vec2 atterraggio;
    // From the ninja to the landing point, at the start: a third of it is where the lift stops.
    float distanza = 0;
    // From the ninja to the rock's own position, at the start: the jump's speed.
    float velocità = 0;
};
Salto IniziaSalto(Vec2 ninja, Vec2 roccia);
// One frame of the jump: far from the landing point (more than a third of the jump, and more than 2.5
// across) the ninja rises 3 units a second; and it moves straight toward the landing point by at most
// velocità × 1.2 × dt + 0.05, stopping exactly on it.
Vec2 PassoSalto(const Salto& s, Vec2 posizione, double dt);
// Whether the ninja stands on the landing point (equal within a relative 1e-6).
bool Atterrato(const Salto& s, Vec2 posizione);

} // namespace ninja
} // namespace nubio
