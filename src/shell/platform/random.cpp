/*
 * Draws numbers from a 64-bit Mersenne Twister and creates such generators from either system
 * entropy or a counted seed.
 */
#include "shell/platform/random.h"

namespace nubio {

std::int64_t RandomGenerator::uniform_int(std::int64_t lo, std::int64_t hi) {
    // The standard distribution requires lo <= hi, so a reversed range must not reach it.
    if (hi <= lo) {
        return lo;
    }
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

double RandomGenerator::uniform_real() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

std::unique_ptr<RandomGenerator> SystemRandomSource::new_generator() {
    std::random_device device;
    // Each draw gives 32 bits, so two are joined to fill the seed.
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_unique<RandomGenerator>(seed);
}

std::unique_ptr<RandomGenerator> SeededRandomSource::new_generator() {
    // Starting from seed 7, successive generators get 7, 8, 9.
    return std::make_unique<RandomGenerator>(seed_ + count_++);
}

} // namespace nubio
