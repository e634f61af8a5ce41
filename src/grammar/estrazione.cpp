/*
 * Wraps a random generator as a draw function, passing hi - 1 as the upper bound, so a draw with
 * (0, 3) asks for 0 to 2.
 */
#include "grammar/estrazione.h"

#include "shell/platform/random.h"

namespace nubio {

Estrazione EstrazioneDa(std::shared_ptr<RandomGenerator> generatore) {
    return [generatore = std::move(generatore)](int lo, int hi) {
        return hi <= lo ? lo : static_cast<int>(generatore->uniform_int(lo, hi - 1));
    };
}

Estrazione NuovaEstrazione(RandomSource& fonte) {
    return EstrazioneDa(std::shared_ptr<RandomGenerator>(fonte.new_generator()));
}

} // namespace nubio
