/*
 * Turns a level into counts, row layouts, picture sizes and home places, and holds the draws and
 * distance tests the controller calls during a trial. The layout functions build on one another:
 * Righe gives the rows, Passo and AltezzaFigura fit the figures to them, and Posizioni combines
 * both with the plank heights. Nothing is stored here; the look pool and the generator belong to
 * the caller and are changed in place.
 */
#include "games/funzione_esecutiva/snowman/regole_snowman.h"

#include "engine/motion.h"
#include "shell/esercizio/estrazioni.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace nubio::snowman {
namespace {

// Level -1 becomes 0 and 7 becomes 3, so the table lookup and the switch below stay in range.
int Livello(int livello) {
    return std::clamp(livello, 0, 3);
}

// The bookcase's inside in world units: the box stands to its right.
constexpr float kSinistra = -8.3f;
constexpr float kLarghezza = 13.0f;
constexpr float kAlto = 4.6f;
constexpr float kAltezza = 9.3f;
// Height of a plank and how far above the band's bottom it lies.
constexpr float kSpessoreMensola = 0.24f;
constexpr float kRialzoMensola = 0.2f;
// The snowman's picture is three quarters as wide as it is tall and shown at scale 0.8.
constexpr float kProporzione = 0.75f;
constexpr float kScala = 0.8f;

float Passo(int livello) {
    const std::vector<int> r = Righe(livello);
    return kLarghezza / static_cast<float>(*std::max_element(r.begin(), r.end()));
}

float AltezzaFigura(int livello) {
    const float banda = kAltezza / static_cast<float>(Righe(livello).size());
    return std::min(0.8f * banda, 0.95f * Passo(livello) / kProporzione);
}

} // namespace

int Figure(int livello) {
    return kFigure[static_cast<std::size_t>(Livello(livello))];
}

int Distrattori(int livello) {
    return Figure(livello) - 1;
}

std::string Aspetto(int k) {
    return std::string(kCartellaToys) + std::to_string(k);
}

std::string_view NomeImmagine(std::string_view percorso) {
    const std::size_t barra = percorso.rfind('/');
    // A path without a slash is its own name.
    return barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
}

bool ÈRotto(std::string_view percorso) {
    return NomeImmagine(percorso) != "Toys0";
}

int PescaAspetto(std::vector<int>& pool, RandomGenerator& rng) {
    // Refilling only when empty keeps looks from repeating within a cycle, though the last look of
    // one cycle can be the first of the next.
    if (pool.empty()) {
        pool.resize(kAspetti);
        std::iota(pool.begin(), pool.end(), 1);
    }
    const auto i = static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(pool.size()) - 1));
    const int aspetto = pool[i];
    // Erasing keeps the others in order: from {2, 5, 9}, index 1 gives 5 and leaves {2, 9}.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return aspetto;
}

Vec2 PassoPlanata(Vec2 posizione, double dt) {
    return move_towards(posizione, kPuntoPlanata, kVelocitàPlanata * static_cast<float>(dt));
}

bool PlanataFinita(Vec2 posizione) {
    // The glide point itself lies 0.1 from the centre, right on the limit, so rounding could fail
    // the distance test there; the equality test makes sure the glide ends.
    return (posizione - kCentroScatola).length() <= kFinePlanata || posizione == kPuntoPlanata;
}

std::vector<int> DaNascondere(int figure, int bersaglio, RandomGenerator& rng) {
    std::vector<int> candidati;
    for (int i = 0; i < figure; ++i)
        if (i != bersaglio)
            candidati.push_back(i);
    return estrazioni::Pesca(std::move(candidati), figure / 2, rng);
}

// The rows must add up to kFigure, as 8 + 7 + 7 + 7 = 29 does, because Posizioni creates one place
// per entry while the record reports kFigure.
std::vector<int> Righe(int livello) {
    switch (Livello(livello)) {
    case 0:
        return {7, 7, 7};
    case 1:
        return {8, 7, 7, 7};
    case 2:
        return {11, 10, 10, 10};
    default:
        return {12, 12, 12, 11, 11};
    }
}

std::vector<float> AltezzeRighe(int livello) {
    const std::vector<int> r = Righe(livello);
    const float banda = kAltezza / static_cast<float>(r.size());
    std::vector<float> y;
    // Level 0 has bands of 3.1, which puts the planks at 1.7, -1.4 and -4.5.
    for (std::size_t i = 0; i < r.size(); ++i)
        y.push_back(kAlto - banda * static_cast<float>(i + 1) + kRialzoMensola);
    return y;
}

Vec2 DimensioneFigura(int livello) {
    const float h = AltezzaFigura(livello);
    // Divided by the scale the snowman is shown at, so that it ends up at height h on screen: 2.35
    // at level 0 is stored as 2.94.
    return Vec2{h * kProporzione, h} / kScala;
}

std::vector<Vec2> Posizioni(int livello) {
    const std::vector<int> righe = Righe(livello);
    const std::vector<float> mensole = AltezzeRighe(livello);
    const float passo = Passo(livello);
    const float h = AltezzaFigura(livello);
    const float centro = kSinistra + kLarghezza / 2;
    std::vector<Vec2> p;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        // Half a plank plus half a figure above the plank's centre, so the feet rest on its top
        // edge.
        const float y = mensole[r] + kSpessoreMensola / 2 + h / 2;
        // Rows are centred on x = -1.8. At level 1, with spacing 1.625, the row of 8 starts at
        // -7.49 and the rows of 7 at -6.68, half a step further in.
        for (int j = 0; j < righe[r]; ++j)
            p.push_back({centro + (static_cast<float>(j) - static_cast<float>(righe[r] - 1) / 2) * passo, y});
    }
    return p;
}

} // namespace nubio::snowman
