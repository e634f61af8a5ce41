/*
 * Keeps angles normalised to one turn, so a card's angle is measured in the world and written back
 * relative to its ancestors. The step functions hold no state: the caller passes the current value
 * and stores the result each frame.
 */
#include "shell/esercizio/giro_carta.h"

#include "engine/object.h"

#include <algorithm>
#include <cmath>

namespace nubio::giro_carta {

namespace {

// An angle in [0, 360).
float Normale(float gradi) {
    float a = std::fmod(gradi, 360.0f);
    if (a < 0)
        a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside the range.
    return a >= 360.0f ? 0.0f : a;
}

float Frazione(double dt, float velocità) {
    return std::clamp(static_cast<float>(velocità * dt), 0.0f, 1.0f);
}

} // namespace

float AngoloVerticale(const Object& o) {
    float somma = 0;
    for (const Object* p = &o; p; p = p->parent())
        somma += p->transform().rotation.y;
    return Normale(somma);
}

void ImpostaAngoloVerticale(Object& o, float gradi) {
    const float genitori = o.parent() ? AngoloVerticale(*o.parent()) : 0.0f;
    o.transform().rotation.y = Normale(gradi - genitori);
}

float PassoFisso(float angolo, float passo, float fino) {
    return std::min(angolo + passo, fino);
}

float PassoRaddrizza(float angolo, double dt, float velocità) {
    // The signed angle, so a card a little past upright turns back the short way.
    float a = Normale(angolo);
    if (a > 180.0f)
        a -= 360.0f;
    // From 350 with dt 0.016 and speed 10: a is -10, shrinks by 16% to -8.4, returned as 351.6.
    a -= a * Frazione(dt, velocità);
    if (std::fabs(a) < kSogliaDritta)
        return 0.0f;
    return Normale(a);
}

Vec2 PassoScivola(Vec2 p, Vec2 verso, double dt, float velocità) {
    return p + (verso - p) * Frazione(dt, velocità);
}

bool Arrivato(Vec2 p, Vec2 verso) {
    return (verso - p).length() <= kArrivo;
}

} // namespace nubio::giro_carta
