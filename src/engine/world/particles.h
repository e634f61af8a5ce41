#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace nubio {

/// A simple particle emitter: particles leave the object's world position at a steady rate (and in
/// bursts), fly with a start speed inside a cone around a direction, fall with gravity, and change size
/// and colour over their lifetime. Particles live in world space: moving the emitter leaves them behind.
/// Driven by the frame time only; the spread comes from the emitter's own seeded generator, so a run with
/// the same seed and frames gives the same particles.
class ParticleEmitter : public CopyableComponent<ParticleEmitter> {
  public:
    /// Whether the steady rate emits (bursts and emit() work either way).
    bool emitting = true;
    /// Particles per second while emitting.
    float rate = 10;
    /// Particles emitted at once by play().
    int burst = 0;
    /// Seconds a particle lives.
    float lifetime = 1;
    /// World units per second at emission.
    float start_speed = 2;
    /// Direction of flight in degrees (0 = right, 90 = up).
    float direction = 90;
    /// Full opening angle of the cone around direction, in degrees (360 = every way).
    float spread = 30;
    /// Acceleration in world units per second squared (a fall is a negative y).
    Vec2 gravity{0, 0};
    /// Diameter in world units at birth and at the end of life.
    float start_size = 0.2f;
    float end_size = 0.2f;
    Color start_color;
    Color end_color{1, 1, 1, 0};
    /// Resource path of the particle picture; empty draws a soft round dot.
    std::string sprite;
    int sorting_order = 0;
    /// Live particles are capped here; emissions beyond it are dropped.
    int max_particles = 1000;

    /// One live particle.
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0;
    };

    /// Starts emitting and fires the burst.
    void play();
    /// Stops emitting; live particles finish their lives.
    void stop() { emitting = false; }
    /// Emits count particles now, from the object's current world position.
    void emit(int count);
    /// Removes every live particle.
    void clear() { particles_.clear(); }
    /// Restarts the spread generator (the same seed gives the same particles).
    void seed(std::uint32_t value) { rng_.seed(value); }

    const std::vector<Particle>& particles() const { return particles_; }
    /// Whether anything is left to see or to come.
    bool alive() const { return emitting || !particles_.empty(); }
    /// Fraction 0..1 of a particle's life that has passed.
    float life_fraction(const Particle& p) const;
    /// Diameter and colour of a particle at its age.
    float size_of(const Particle& p) const;
    Color color_of(const Particle& p) const;

    void update(double dt) override;
    std::uint32_t traits() const override { return kTraitWorldDrawable; }

  private:
    std::vector<Particle> particles_;
    std::minstd_rand rng_{12345};
    double pending_ = 0;
};

} // namespace nubio
