/*
 * Index drawing, drawing without repeats and shuffling, each fed by the generator the caller
 * passes, so the same generator state gives the same result.
 */
#include "shell/esercizio/estrazioni.h"

#include "shell/content/table_shuffle.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace nubio::estrazioni {

std::size_t Indice(std::size_t n, RandomGenerator& rng) {
    return static_cast<std::size_t>(rng.uniform_int(0, static_cast<std::int64_t>(n) - 1));
}

// The candidates arrive by value, so drawing empties a copy. Asking for 5 out of 3 gives 3; a zero
// or negative count gives none.
std::vector<int> Pesca(std::vector<int> candidati, int quanti, RandomGenerator& rng) {
    std::vector<int> scelti;
    const int n = std::min(quanti, static_cast<int>(candidati.size()));
    for (int k = 0; k < n; ++k)
        scelti.push_back(PrendiUna(candidati, rng));
    return scelti;
}

void Mescola(std::span<int> valori, RandomGenerator& rng) {
    ShuffleSwaps(
        static_cast<int>(valori.size()), 2,
        [&rng](int n) { return static_cast<int>(rng.uniform_int(0, n - 1)); },
        [valori](std::size_t a, std::size_t b) { std::swap(valori[a], valori[b]); });
}

} // namespace nubio::estrazioni
