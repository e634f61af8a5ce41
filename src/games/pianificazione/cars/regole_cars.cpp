/*
 * Works out the layout of the roads, the judgement of key presses and the car's turning and pitch,
 * without keeping state. Figlio adds one leg to a point, from the heading and length for that
 * fork; routes, ends and the distance to the roads are built by repeating it, so they agree with
 * each other. PostiAlberi then sifts a grid of places against those roads and ends.
 */
#include "games/pianificazione/cars/regole_cars.h"

#include "engine/motion.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace nubio::cars {
namespace {

int Livello(int livello) {
    return std::clamp(livello, 0, 3);
}

constexpr std::array<float, 4> kSinistre = {65, 55, 35, 15};
// Sideways reach of the first leg per level (each later leg reaches half as far), and the first fork's
// height, so that every level's tree stands in the middle of the map, below the arrow boxes.
constexpr std::array<float, 4> kPortata = {5.0f, 4.4f, 3.6f, 3.2f};
constexpr std::array<float, 4> kAltezzaPrimaForcella = {-1.5f, -2.1f, -2.4f, -2.9f};

float Radianti(float gradi) {
    return gradi * std::numbers::pi_v<float> / 180;
}

// Projects p on the segment and holds t to its ends. With a = (0, 0), b = (0, 2) and p = (1, 3), t
// would be 1.5 and is held to 1, so the distance is taken from b: about 1.41. A segment of no
// length uses a.
float DistanzaDaSegmento(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float l2 = ab.x * ab.x + ab.y * ab.y;
    const float t = l2 > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / l2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).length();
}

// Collects both legs of each fork from da onwards, depth first; started at fork 0, level 3 gives 2
// + 4 + 8 + 16 = 30 legs.
void Rami(int livello, int forcella, Vec2 da, std::vector<std::pair<Vec2, Vec2>>& out) {
    if (forcella >= Biforcazioni(livello))
        return;
    for (int svolta : {kSinistra, kDestra}) {
        const Vec2 a = Figlio(da, livello, forcella, svolta);
        out.push_back({da, a});
        Rami(livello, forcella + 1, a, out);
    }
}

} // namespace

int Biforcazioni(int livello) {
    return kStep[static_cast<std::size_t>(Livello(livello))];
}

std::optional<int> SvoltaDelTasto(std::string_view tasto) {
    if (tasto == "TastoSx")
        return kSinistra;
    if (tasto == "TastoDx")
        return kDestra;
    return std::nullopt;
}

Esito Decidi(std::string_view tasto, int svolta) {
    // An unknown key has no turn and so counts as wrong.
    const std::optional<int> s = SvoltaDelTasto(tasto);
    return s && *s == svolta ? Esito::Giusta : Esito::Sbagliata;
}

float Direzione(int forcella, int svolta) {
    const float sinistra = kSinistre[static_cast<std::size_t>(std::clamp(forcella, 0, 3))];
    return svolta == kDestra ? 360 - sinistra : sinistra;
}

Vec2 Verso(float gradi) {
    const float r = Radianti(gradi);
    return {-std::sin(r), std::cos(r)};
}

std::array<int, 4> PescaPercorso(int livello, RandomGenerator& rng) {
    // Only the level's own forks are drawn; the entries beyond them stay 0.
    std::array<int, 4> p{0, 0, 0, 0};
    for (int i = 0; i < Biforcazioni(livello); ++i)
        p[static_cast<std::size_t>(i)] = static_cast<int>(rng.uniform_int(0, 1));
    return p;
}

Vec2 PrimaForcella(int livello) {
    return {0, kAltezzaPrimaForcella[static_cast<std::size_t>(Livello(livello))]};
}

float Tratto(int livello, int forcella) {
    const float portata =
        kPortata[static_cast<std::size_t>(Livello(livello))] / static_cast<float>(1 << forcella);
    // Dividing by the sine makes the leg's sideways part equal portata whatever the heading. Level
    // 1 reaches 4.4, then 2.2, so its ends lie at x = -6.6, -2.2, 2.2 and 6.6.
    return portata / std::sin(Radianti(Direzione(forcella, kSinistra)));
}

Vec2 Figlio(Vec2 da, int livello, int forcella, int svolta) {
    return da + Verso(Direzione(forcella, svolta)) * Tratto(livello, forcella);
}

std::vector<Vec2> NodiDelPercorso(int livello, const std::array<int, 4>& percorso) {
    std::vector<Vec2> nodi{PrimaForcella(livello)};
    for (int k = 0; k < Biforcazioni(livello); ++k)
        nodi.push_back(Figlio(nodi.back(), livello, k, percorso[static_cast<std::size_t>(k)]));
    return nodi;
}

std::vector<Vec2> Arrivi(int livello) {
    const int d = Biforcazioni(livello);
    std::vector<Vec2> out;
    // Each n spells a route in bits: with two forks, n = 1 gives {0, 1}, left then right, the
    // second end from the left.
    for (int n = 0; n < (1 << d); ++n) {
        std::array<int, 4> p{0, 0, 0, 0};
        // Leftmost first: the first fork's turn is the highest bit.
        for (int k = 0; k < d; ++k)
            p[static_cast<std::size_t>(k)] = (n >> (d - 1 - k)) & 1;
        out.push_back(NodiDelPercorso(livello, p).back());
    }
    return out;
}

float DistanzaDaStrade(int livello, Vec2 punto) {
    // The way in is no leg of the tree, so Rami does not supply it.
    std::vector<std::pair<Vec2, Vec2>> rami{{kPartenza, PrimaForcella(livello)}};
    Rami(livello, 0, PrimaForcella(livello), rami);
    float d = std::numeric_limits<float>::infinity();
    for (const auto& [a, b] : rami)
        d = std::min(d, DistanzaDaSegmento(punto, a, b));
    return d;
}

std::vector<Vec2> PostiAlberi(int livello) {
    std::vector<Vec2> posti;
    for (int riga = 0; riga < 8; ++riga)
        for (int colonna = 0; colonna < 14; ++colonna) {
            // A grid with every other row a little to the side and one place in three left empty, so the
            // trees stand in groups, not in lines.
            if ((colonna + 2 * riga) % 3 == 0)
                continue;
            const Vec2 p{-7.6f + 1.2f * static_cast<float>(colonna) + (riga % 2 ? 0.6f : 0.f),
                         -4.3f + 1.1f * static_cast<float>(riga)};
            // Keeps the two lower corners free for the keys; the next test does the same in the
            // upper middle for the arrow boxes.
            const bool tasti = std::abs(p.x) > 5.6f && p.y < -2.3f;
            const bool frecce = std::abs(p.x) < 2.8f && p.y > 3.0f;
            if (std::abs(p.x) > 7.9f || tasti || frecce || DistanzaDaStrade(livello, p) < 1.0f)
                continue;
            // The ends get a little more room than the roads, 1.1 against 1.0.
            bool arrivo = false;
            for (Vec2 a : Arrivi(livello))
                arrivo = arrivo || (p - a).length() < 1.1f;
            if (!arrivo)
                posti.push_back(p);
        }
    return posti;
}

float PitchObiettivo(Vec3 macchina, Vec3 posizione) {
    const Vec3 d = macchina - posizione;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f)
        return 0.5f;
    return 0.5f + Vec2{d.x, d.y}.length();
}

float PassoPitch(float pitch, float obiettivo, double dt) {
    // With dt 0.02 a pitch of 0.5 goes toward 3.5 by 0.06; the clamp keeps a long frame from
    // overshooting.
    return pitch + (obiettivo - pitch) * clamp01(static_cast<float>(dt));
}

float Gira(float angolo, float obiettivo, double dt) {
    // With dt 0.02 one step is at most 2 degrees.
    return rotate_towards(angolo, obiettivo, kGradiAlSecondo * static_cast<float>(dt));
}

bool SuDirezione(float angolo, float obiettivo) {
    return std::abs(delta_angle(angolo, obiettivo)) < 0.1f;
}

} // namespace nubio::cars
