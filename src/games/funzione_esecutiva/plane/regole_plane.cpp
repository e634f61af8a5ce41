/*
 * Draws a Plane trial (places, banner colours, the position asked), matches colours, picks the
 * houses the hint removes and moves the balloon. A house's number ties the results together: entry
 * i - 1 of the places and of the colours both belong to house i. The draws use the generator
 * passed in, and nothing is kept between calls.
 */
#include "games/funzione_esecutiva/plane/regole_plane.h"

#include "engine/motion.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <numeric>

namespace nubio::plane {
namespace {

std::size_t Livello(int livello) {
    return static_cast<std::size_t>(std::clamp(livello, 0, 3));
}

} // namespace

int Lunghezza(int livello) {
    return kStep[Livello(livello)];
}

Color Colore(int numero) {
    static const std::array<Color, kCase> colori = {
        Color::rgb255(156, 204, 101), Color::rgb255(0, 0, 0),      Color::rgb255(239, 83, 80),
        Color::rgb255(255, 238, 88),  Color::rgb255(126, 87, 194), Color::rgb255(255, 183, 77),
        Color::rgb255(41, 182, 246),  Color::rgb255(240, 98, 146)};
    return colori[static_cast<std::size_t>(std::clamp(numero, 1, kCase) - 1)];
}

// Each list must hold as many places as kStep gives for its level (3, 5, 6, 8), since the
// controller places houses by this list but shows them by Lunghezza.
std::vector<Vec2> Posizioni(int livello) {
    switch (Livello(livello)) {
    case 0:
        return {{-4, -2}, {0, -1.8f}, {4, -1}};
    case 1:
        return {{-6, -4}, {-2, -4}, {2, -3.8f}, {-4, -2}, {0, -1.8f}};
    case 2:
        return {{-6, -4}, {-2, -4}, {2, -3.8f}, {-4, -2}, {0, -1.8f}, {4, -1}};
    default:
        return {{-6, -4}, {-2, -4}, {2, -3.8f}, {5.5f, -3.3f}, {-7.5f, -1.5f}, {-4, -2}, {0, -1.8f}, {4, -1}};
    }
}

std::vector<Vec2> AssegnaPosizioni(int livello, RandomGenerator& rng) {
    const std::vector<Vec2> posti = Posizioni(livello);
    std::vector<int> ordine(posti.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    estrazioni::Mescola(ordine, rng);
    std::vector<Vec2> p;
    for (int i : ordine)
        p.push_back(posti[static_cast<std::size_t>(i)]);
    return p;
}

std::array<int, kCase> PescaColori(int n, RandomGenerator& rng) {
    std::array<int, kCase> scelta;
    scelta.fill(kVuoto);
    const int quante = std::clamp(n, 0, kCase);
    for (int i = 0; i < quante; ++i) {
        // Only the i entries already drawn are searched. As quante stops at kCase, at least one
        // colour is still free and the redraw can end.
        const auto prima = scelta.begin() + i;
        int c = 0;
        do
            c = static_cast<int>(rng.uniform_int(1, kCase));
        while (std::find(scelta.begin(), prima, c) != prima);
        scelta[static_cast<std::size_t>(i)] = c;
    }
    return scelta;
}

int PescaNumero(int n, RandomGenerator& rng) {
    return static_cast<int>(rng.uniform_int(1, std::max(1, n)));
}

bool StessoColore(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 1e-10f;
}

// For n = 5 there are 4 candidates and 2 go, which leaves the right house and 2 wrong ones.
std::vector<int> DaNascondere(int n, int numeroScelto, RandomGenerator& rng) {
    std::vector<int> candidati;
    for (int i = 1; i <= n; ++i)
        if (i != numeroScelto)
            candidati.push_back(i);
    return estrazioni::Pesca(std::move(candidati), n / 2, rng);
}

Vec2 PassoMongolfiera(Vec2 posizione, Vec2 meta, double dt) {
    // At dt = 0.02 the balloon covers a tenth of what remains, so it slows as it nears; from 0.2
    // up the clamp puts it on the goal instead of past it.
    return posizione + (meta - posizione) * clamp01(5 * static_cast<float>(dt));
}

} // namespace nubio::plane
