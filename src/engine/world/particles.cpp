#include "engine/world/particles.h"

#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nubio {

void ParticleEmitter::play() {
    emitting = true;
    emit(burst);
}

void ParticleEmitter::emit(int count) {
    if (!object() || !(lifetime > 0))
        return;
    count = std::min(count, max_particles - int(particles_.size()));
    if (count <= 0)
        return;
    const Vec3 origin = object()->world_position();
    const float half = std::clamp(std::isfinite(spread) ? spread : 0.f, 0.f, 360.f) / 2;
    const float speed = std::isfinite(start_speed) ? start_speed : 0.f;
    for (int i = 0; i < count; ++i) {
        // Portable across standard libraries, unlike the distributions: the same seed gives the same
        // particles everywhere.
        float u = float(rng_() - rng_.min()) / float(rng_.max() - rng_.min());
        float angle = (direction + (u * 2 - 1) * half) * std::numbers::pi_v<float> / 180;
        particles_.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
    }
}

float ParticleEmitter::life_fraction(const Particle& p) const {
    return lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
}

float ParticleEmitter::size_of(const Particle& p) const {
    return std::max(0.f, lerp(start_size, end_size, life_fraction(p)));
}

Color ParticleEmitter::color_of(const Particle& p) const {
    float f = life_fraction(p);
    return {lerp(start_color.r, end_color.r, f), lerp(start_color.g, end_color.g, f),
            lerp(start_color.b, end_color.b, f), lerp(start_color.a, end_color.a, f)};
}

void ParticleEmitter::update(double dt) {
    if (!(dt > 0))
        return;
    const float t = float(dt);
    for (auto& p : particles_) {
        p.age += t;
        // Semi-implicit Euler: the speed gained this frame already moves the particle.
        p.velocity += gravity * t;
        p.position = p.position + Vec3{p.velocity.x * t, p.velocity.y * t, 0};
    }
    std::erase_if(particles_, [this](const Particle& p) { return !(p.age < lifetime); });

    if (!emitting || !(rate > 0) || !std::isfinite(rate)) {
        pending_ = 0;
        return;
    }
    pending_ += double(rate) * dt;
    // A long stall (a slow frame, a paused app) must not pour thousands of particles at once.
    double whole = std::floor(pending_);
    pending_ -= whole;
    emit(int(std::min<double>(whole, std::max(0, max_particles))));
}

} // namespace nubio
