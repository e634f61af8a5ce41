#include "shell/content/random_id.h"

#include <cstdint>
#include <random>

namespace nubio {

std::string NewRandomId() {
    // One generator per thread: ids are made on the main loop and by tests on their own threads.
    thread_local std::mt19937_64 gen = [] {
        std::random_device seed;
        std::seed_seq seq{seed(), seed(), seed(), seed(), seed(), seed()};
        return std::mt19937_64(seq);
    }();
    std::uint64_t hi = gen();
    std::uint64_t lo = gen();
    // Version 4 and the RFC 4122 variant, so the text reads as an ordinary random UUID.
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    auto put = [&](std::uint64_t v, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) {
            out.push_back(kHex[(v >> (4 * i)) & 0xF]);
        }
    };
    put(hi >> 32, 8);
    out.push_back('-');
    put(hi >> 16, 4);
    out.push_back('-');
    put(hi, 4);
    out.push_back('-');
    put(lo >> 48, 4);
    out.push_back('-');
    put(lo, 12);
    return out;
}

} // namespace nubio
