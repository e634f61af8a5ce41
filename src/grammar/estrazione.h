#pragma once

#include <functional>
#include <memory>

namespace nubio {

class RandomGenerator;
class RandomSource;

// Draws a whole number from lo to hi - 1, each equally likely: the upper bound is excluded, the form in which
// the error rules state their ranges. An empty range (hi <= lo) gives lo. Tests pass fixed draws.
using Estrazione = std::function<int(int lo, int hi)>;

// Draws from the given generator, which the returned function keeps alive.
Estrazione EstrazioneDa(std::shared_ptr<RandomGenerator> generatore);

// Draws from a new generator of the source (the app's random service, seeded in tests).
Estrazione NuovaEstrazione(RandomSource& fonte);

} // namespace nubio
