#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace nubio {

// One pseudo-random generator.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

    // A whole number picked uniformly in lo..hi (both included); lo when hi < lo.
    std::int64_t uniform_int(std::int64_t lo, std::int64_t hi);
    // A real number picked uniformly in [0, 1).
    double uniform_real();
    // 64 random bits.
    std::uint64_t bits() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

// Where generators come from; screens that want "a new generator per call" ask for one each time.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A fresh generator.
    virtual std::unique_ptr<RandomGenerator> new_generator() = 0;
};

// Generators seeded from the system's entropy.
class SystemRandomSource : public RandomSource {
  public:
    std::unique_ptr<RandomGenerator> new_generator() override;
};

// Generators seeded from a fixed seed (the n-th generator gets seed + n), for tests.
class SeededRandomSource : public RandomSource {
  public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed) {}
    std::unique_ptr<RandomGenerator> new_generator() override;

  private:
    std::uint64_t seed_;
    std::uint64_t count_ = 0;
};

} // namespace nubio
