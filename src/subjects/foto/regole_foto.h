#pragma once

#include "engine/math.h"

#include <optional>
#include <vector>

namespace nubio {
class RandomGenerator;
}

// The photo ordering's rules as pure functions: the frames' places, the series and offsets of a trial, the
// photos' ranks, where a dragged photo is placed, the row's order.
namespace nubio::foto {

// Series bases 10, 20, ..., 290; a series is the pictures base + 0 .. base + 3, oldest first.
inline constexpr int kSerie = 29;
inline constexpr float kYCornici = 2.5f;
inline constexpr float kYFoto = -2;

// The frames' x for 2, 3 or 4 photos, frame 0 first.
std::vector<float> XCornici(int numeroDiFoto);
// A series base drawn uniformly among 10..290, drawn again while it equals the previous one.
int PescaBase(int vecchiaSequenza, RandomGenerator& rng);
// `numeroDiFoto` consecutive offsets on the cycle of four, starting at s: (s + i) mod 4.
std::vector<int> Offset(int s, int numeroDiFoto);
// Each offset's rank among the chosen offsets sorted ascending (for 3-0 the offset 0 is rank 0).
int Rango(const std::vector<int>& offset, int o);
// The frame a photo dragged to `p` is placed in: the first free frame nearer than 1, or none.
std::optional<int> CorniceVicina(Vec2 p, const std::vector<Vec2>& cornici, const std::vector<bool>& libere);
// The row is right when it holds no empty frame (0) and each picture number is at most the next one's.
bool IsSorted(const std::vector<int>& ordine);

} // namespace nubio::foto
