#pragma once

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace nubio {

// Draws an index uniformly in 0..n-1; the shuffles take one so that tests can fix the draws.
using PickIndex = std::function<int(int n)>;

// A generator of its own for one shuffle call, seeded afresh so that two calls in the same instant differ.
PickIndex NewShufflePick();

// The swaps of a shuffle of size items: for n from size down to lowestN, swap(k, n-1) with k drawn uniformly
// in 0..n-1 (no call when k is n-1). Lists that must stay aligned make the same swaps in each of them.
// An empty pick uses NewShufflePick().
template <class Swap> void ShuffleSwaps(int size, int lowestN, const PickIndex& pick, Swap&& swap) {
    const PickIndex draw = pick ? pick : NewShufflePick();
    for (int n = size; n >= lowestN && n >= 2; --n) {
        const int k = draw(n);
        if (k < 0 || k >= n) {
            continue; // a draw outside the range would reach past the list
        }
        if (k != n - 1) {
            swap(static_cast<std::size_t>(k), static_cast<std::size_t>(n - 1));
        }
    }
}

// Reorders list in place: for n from its length down to lowestN, swaps item n-1 with a uniformly drawn
// item 0..n-1. With lowestN 3 the two items left in front keep the order the earlier steps gave them.
// An empty pick uses NewShufflePick().
template <class T> void ShuffleTable(std::vector<T>& list, int lowestN, const PickIndex& pick = {}) {
    ShuffleSwaps(static_cast<int>(list.size()), lowestN, pick,
                 [&list](std::size_t a, std::size_t b) { std::swap(list[a], list[b]); });
}

} // namespace nubio
