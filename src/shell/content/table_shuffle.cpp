/*
 * Builds a freshly seeded index draw whose copies share one generator, so they continue a single
 * sequence.
 */
#include "shell/content/table_shuffle.h"

#include <memory>

namespace nubio {

PickIndex NewShufflePick() {
    std::random_device seed;
    std::seed_seq seq{seed(), seed(), seed(), seed()};
    auto gen = std::make_shared<std::mt19937>(seq);
    return [gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*gen); };
}

} // namespace nubio
