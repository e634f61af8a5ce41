#pragma once

#include "shell/content/table_shuffle.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace nubio {

// The school subjects' shuffle, in place, every order equally likely: for n from the list's count down to 2
// (2 included), an index k drawn uniformly in 0..n - 1 trades places with item n - 1. A list of 0 or 1
// items is left as it is. Unlike the content tables' shuffle (which stops at 3), the first two items can
// trade places too.
template <class T> void Shuffle(std::vector<T>& lista, RandomGenerator& rng) {
    ShuffleSwaps(
        static_cast<int>(lista.size()), 2,
        [&rng](int n) { return static_cast<int>(rng.uniform_int(0, static_cast<std::int64_t>(n) - 1)); },
        [&lista](std::size_t a, std::size_t b) { std::swap(lista[a], lista[b]); });
}

// The same with a new generator made for this call from the injectable random service (a seeded run
// repeats its orders).
template <class T> void Shuffle(std::vector<T>& lista) {
    auto rng = new_random_generator();
    Shuffle(lista, *rng);
}

} // namespace nubio
