#pragma once

#include "engine/math.h"

namespace nubio {

class Object;

// The turn of a card about its vertical axis and its slide across the table, as per-frame steps that the
// cards' own components apply on their flags (a back turning away until it stands edge-on, a face turning
// up, a card sliding to the middle). The engine draws a turn about the vertical axis as the picture
// narrowing to a line at 90° and widening again, so a back turned to 90° and a face turned up from 90°
// make one card turning over.
namespace giro_carta {

// Degrees a back turns each frame, and the angle at which it stands edge-on.
inline constexpr float kPassoDorso = 5;
inline constexpr float kDiTaglio = 90;
// A face turning up snaps upright below this angle.
inline constexpr float kSogliaDritta = 1;
// The speed of the eased turn and of the slide: each frame the fraction min(1, speed × dt) of the way.
inline constexpr float kVelocità = 10;
// A slide ends within this distance of its target.
inline constexpr float kArrivo = 0.01f;

// The object's angle about the vertical axis in the world, in [0, 360): its own turn plus its ancestors'
// (the cards turn about that axis only).
float AngoloVerticale(const Object& o);
// Turns the object so that its world angle about the vertical axis is `gradi` (its ancestors stay).
void ImpostaAngoloVerticale(Object& o, float gradi);

// One frame of a fixed turn: `angolo` + `passo`, never past `fino`.
float PassoFisso(float angolo, float passo = kPassoDorso, float fino = kDiTaglio);
// One frame of the eased turn back to upright: the fraction min(1, velocità × dt) of the way from
// `angolo` (in [0, 360), the shorter way round) to 0, and exactly 0 once below kSogliaDritta either side.
float PassoRaddrizza(float angolo, double dt, float velocità = kVelocità);
// One frame of a slide: the fraction min(1, velocità × dt) of the way from `p` to `verso`.
Vec2 PassoScivola(Vec2 p, Vec2 verso, double dt, float velocità = kVelocità);
// Whether a slide from `p` has arrived (within kArrivo of `verso`).
bool Arrivato(Vec2 p, Vec2 verso);

} // namespace giro_carta
} // namespace nubio
