#pragma once

#include "engine/math.h"
#include "shell/platform/random.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

// The rules of Sweets as pure functions: the matrices, the copies of the thought sweet, the shuffle of the
// sweets, the cells' sweets, the judging of the drops of a trial, the hint's draw, the detector's pitch and
// the backdrop's place per level.
namespace sweets {

// Cells of the matrix and copies of the thought sweet per level.
inline constexpr std::array<int, 4> kCelle = {25, 32, 50, 70};
inline constexpr std::array<int, 4> kCopie = {7, 5, 3, 2};
// Distractors are drawn among the sweets 1 to 12 of the shuffled list (the first is the thought sweet).
inline constexpr int kDistrattoriPescabili = 12;
// Where the child stands. A sweet dragged within this distance of the child goes into the bag; it flies to
// the bag's point.
inline const Vec2 kPosizioneBambino{6.1f, -1.4f};
inline constexpr float kDistanzaBambino = 2.0f;
inline const Vec2 kPuntoBusta{6.1f, -3.0f};
inline constexpr float kVelocitàVolo = 10;
inline constexpr float kFineVolo = 0.1f;
// Lowest pitch of the detector's sound (the formula gives 0 or less from 15 units away).
inline constexpr float kPitchMinimo = 0.25f;
// Where the detector listens from, relative to its centre: its dish, up and to the left.
inline const Vec2 kSensore{-0.5f, 0.5f};

int Celle(int livello);
int Copie(int livello);

// Shuffles in place with one generator: for n from the size down to 2, k uniform in 0..n-1, swap k and n-1.
template <class T> void Mescola(std::vector<T>& v, RandomGenerator& rng) {
    for (std::size_t n = v.size(); n >= 2; --n) {
        const auto k = static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(n) - 1));
        std::swap(v[k], v[n - 1]);
    }
}

// The sweet of every cell as an index into the shuffled list: 0 (the thought sweet) on exactly `copie`
// distinct cells drawn uniformly (a cell drawn twice is drawn again), on the others a distractor drawn
// uniformly in 1..min(12, sweets - 1), so no distractor equals the thought sweet (they may repeat).
std::vector<int> AssegnaCelle(int celle, int copie, int dolci, RandomGenerator& rng);

// The hint hides half of all cells (rounded down), but never more distractors than are still shown: the
// cells it hides, drawn uniformly without repetition among `distrattori` (the cells showing another sweet).
std::vector<int> Nascondi(const std::vector<int>& distrattori, int celle, RandomGenerator& rng);

// The detector's pitch for the distance to the closest copy: 1.5 - d / 10 (1.5 with no copy shown, d = 0),
// never below kPitchMinimo.
float PitchRivelatore(float distanza);
// The distance from the detector's listening point to the closest copy, 0 when none is shown (the first
// cell in order wins a tie).
float DistanzaCopia(Vec2 rivelatore, const std::vector<Vec2>& copie);

// The grid of each level's matrix: columns, rows, and the distance between neighbouring cells (world units).
struct Griglia {
    int colonne;
    int righe;
    Vec2 passo;
};
inline const std::array<Griglia, 4> kGriglie = {Griglia{5, 5, {1.9f, 1.5f}}, Griglia{8, 4, {1.38f, 1.55f}},
                                                Griglia{10, 5, {1.12f, 1.55f}},
                                                Griglia{10, 7, {1.08f, 1.22f}}};
// The cells' places of a level, row by row from the top, centred on `centro`.
std::vector<Vec2> Posizioni(int livello, Vec2 centro);

// The backdrop's local position and scale per level.
struct Sfondo {
    Vec2 posizione;
    Vec2 scala;
};
inline const std::array<Sfondo, 4> kSfondi = {Sfondo{{-0.06f, 0}, {0.9f, 0.9f}},
                                              Sfondo{{-0.35f, 0}, {1, 0.8f}}, Sfondo{{-0.64f, 0}, {1.05f, 1}},
                                              Sfondo{{-0.48f, 0}, {1, 1.05f}}};

// The drops of one trial: each sweet dropped near the child is counted when it is let go (a wrong sweet,
// or the last copy, decides the trial at once: nothing else can be taken) and judged when it lands in the
// bag. A trial has one outcome, whatever the order in which flights land.
class ProvaDolci {
  public:
    enum class Esito {
        // A copy found, others still in the matrix: the trial goes on.
        Continua,
        // The last copy found: right.
        Giusta,
        // Another sweet: wrong.
        Sbagliata,
        // A landing after the trial's outcome: it changes nothing.
        Ignorata,
    };
    explicit ProvaDolci(int copie = 0) : copie_(copie), mancanti_(copie) {}
    // A sweet is let go near the child: true when it decides the trial (every collider goes off).
    bool Lascia(bool copia);
    // A dropped sweet lands in the bag.
    Esito Atterra(bool copia);
    // The trial's outcome is known (at the deciding drop), so no more sweets can be taken.
    bool Decisa() const { return decisa_; }
    // The outcome has been given to a landing.
    bool Chiusa() const { return chiusa_; }
    int Trovati() const { return trovati_; }
    // Copies not yet dropped.
    int Mancanti() const { return mancanti_; }

  private:
    int copie_;
    int mancanti_;
    int trovati_ = 0;
    bool decisa_ = false;
    bool chiusa_ = false;
};

} // namespace sweets
} // namespace nubio
