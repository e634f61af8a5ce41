#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace nubio {

class RandomGenerator;

// The random draws the trial games share, from the injectable random service's generators.
namespace estrazioni {

// An index drawn uniformly in 0..n - 1 (one draw of the generator); n must be above 0.
std::size_t Indice(std::size_t n, RandomGenerator& rng);

// Takes out of the pool the entry at an index drawn with Indice and gives it; the pool must not be empty.
// The others keep their order.
template <class T> T PrendiUna(std::vector<T>& pool, RandomGenerator& rng) {
    const auto i = static_cast<std::ptrdiff_t>(Indice(pool.size(), rng));
    T presa = std::move(pool[static_cast<std::size_t>(i)]);
    pool.erase(pool.begin() + i);
    return presa;
}

// Up to `quanti` of the candidates, drawn one after another, each uniformly among those not drawn yet (a
// hint's draw of the distractors to hide): never more than there are, never one twice, in the order drawn.
std::vector<int> Pesca(std::vector<int> candidati, int quanti, RandomGenerator& rng);

// Every order equally likely: for m from the size down to 2, entry m - 1 trades places with the entry drawn
// uniformly in 0..m - 1 (unlike the content tables' shuffle, the first two entries can trade places too).
void Mescola(std::span<int> valori, RandomGenerator& rng);

} // namespace estrazioni
} // namespace nubio
