#pragma once

#include <span>
#include <vector>

namespace nubio {

class RandomGenerator;

// The random draws the trial games share, from the injectable random service's generators.
namespace estrazioni {

// Up to `quanti` of the candidates, drawn one after another, each uniformly among those not drawn yet (a
// hint's draw of the distractors to hide): never more than there are, never one twice, in the order drawn.
std::vector<int> Pesca(std::vector<int> candidati, int quanti, RandomGenerator& rng);

// Every order equally likely: for m from the size down to 2, entry m - 1 trades places with the entry drawn
// uniformly in 0..m - 1 (unlike the content tables' shuffle, the first two entries can trade places too).
void Mescola(std::span<int> valori, RandomGenerator& rng);

} // namespace estrazioni
} // namespace nubio
