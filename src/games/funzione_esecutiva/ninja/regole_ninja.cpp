/*
 * Works out a Ninja trial's path length, tap verdicts, facing and jump motion, and keeps no state
 * of its own: the caller holds the tap position and the jump. IniziaSalto fixes the landing point,
 * the distance and the speed once. PassoSalto then turns each position into the next, and
 * Atterrato tells when to stop.
 */
#include "games/funzione_esecutiva/ninja/regole_ninja.h"

#include "engine/motion.h"

#include <algorithm>
#include <cmath>

namespace nubio::ninja {

int Lunghezza(int livello) {
    return kStep[static_cast<std::size_t>(std::clamp(livello, 0, 3))];
}

int NascosteDalSuggerimento(int livello) {
    return kRocce - Lunghezza(livello);
}

Tocco Tocca(const std::array<int, kRocce>& ordine, int& sequenza, int roccia) {
    Tocco t;
    if (sequenza >= 0 && sequenza < kRocce) {
        // With sequenza at 1, the right tap is ordine[1] and leaves 0; then ordine[0] is right and
        // ends the trial.
        t.giusto = ordine[static_cast<std::size_t>(sequenza)] == roccia;
        t.fine = !t.giusto || sequenza == 0;
    } else {
        t.fine = true;
    }
    --sequenza;
    return t;
}

bool GuardaSinistra(float xBersaglio, float xNinja, bool perTocco) {
    return perTocco ? xBersaglio <= xNinja : xBersaglio < xNinja;
}

float RotazioneVerso(bool sinistra) {
    return sinistra ? 180.0f : 0.0f;
}

Vec2 PuntoAtterraggio(Vec2 roccia) {
    return {roccia.x, roccia.y + kAltezzaAtterraggio};
}

Salto IniziaSalto(Vec2 ninja, Vec2 roccia) {
    Salto s;
    s.atterraggio = PuntoAtterraggio(roccia);
    s.distanza = (s.atterraggio - ninja).length();
    s.velocità = (roccia - ninja).length();
    return s;
}

namespace {

bool Uguale(float a, float b) {
    // The floor of 1 keeps the tolerance at 1e-6 near zero, where a purely relative one would
    // vanish.
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace

Vec2 PassoSalto(const Salto& s, Vec2 p, double dt) {
    const float t = static_cast<float>(dt);
    if ((s.atterraggio - p).length() > s.distanza / 3 && std::abs(s.atterraggio.x - p.x) > 2.5f)
        p.y += 3 * t;
    // Taken after the lift, so the step starts from the raised point.
    const Vec2 d = s.atterraggio - p;
    if (d.x * d.x + d.y * d.y >= 1e-10f)
        p = move_towards(p, s.atterraggio, s.velocità * 1.2f * t + 0.05f);
    return p;
}

bool Atterrato(const Salto& s, Vec2 p) {
    return Uguale(p.x, s.atterraggio.x) && Uguale(p.y, s.atterraggio.y);
}

} // namespace nubio::ninja
