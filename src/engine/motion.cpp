/*
 * Advances values by one frame's step, either straight by a limited distance or along a damped
 * spring. The functions keep no state; the spring's velocity lives with the caller and must be
 * passed back on the next call. Angle steps are first reduced to the shorter arc.
 */
#include "engine/motion.h"

#include <algorithm>
#include <cmath>

namespace nubio {

float clamp01(float v) {
    // NaN fails v > 0 and so takes the 0 branch.
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

float move_towards(float current, float target, float max_delta) {
    if (std::abs(target - current) <= max_delta)
        return target;
    return current + (target > current ? max_delta : -max_delta);
}

Vec2 move_towards(Vec2 current, Vec2 target, float max_distance) {
    Vec2 d = target - current;
    float len = d.length();
    // With a negative max_distance the first test fails even at zero length; the second one
    // prevents 0 / 0.
    if (len <= max_distance || len == 0)
        return target;
    return current + d * (max_distance / len);
}

Vec3 move_towards(Vec3 current, Vec3 target, float max_distance) {
    Vec3 d = target - current;
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= max_distance || len == 0)
        return target;
    return current + d * (max_distance / len);
}

namespace {
// The decay factor of a critically damped spring over one frame: a Padé-style fit of exp(-x), close
// enough for any frame time and never negative.
float damping(float omega, float dt) {
    float x = omega * dt;
    return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}
} // namespace

float smooth_damp(float current, float target, float& velocity, float smooth_time, double dt_seconds,
                  float max_speed) {
    const float dt = float(dt_seconds);
    // The negated test also catches NaN. velocity is left as it was.
    if (!(dt > 0))
        return current;
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.f / smooth_time;
    const float decay = damping(omega, dt);
    const float goal = target;
    float change = current - target;
    const float max_change = max_speed * smooth_time;
    // Speed is capped by shortening the distance the spring sees. From 0 to 10 with max_speed 2
    // and smooth_time 1, change goes from -10 to -2 and the working target becomes 2, while goal
    // keeps 10 for the check at the end.
    change = std::clamp(change, -max_change, max_change);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the goal.
    if ((goal - current > 0) == (out > goal)) {
        out = goal;
        velocity = 0;
    }
    return out;
}

Vec2 smooth_damp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, double dt_seconds,
                 float max_speed) {
    const float dt = float(dt_seconds);
    if (!(dt > 0))
        return current;
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.f / smooth_time;
    const float decay = damping(omega, dt);
    const Vec2 goal = target;
    Vec2 change = current - target;
    const float max_change = max_speed * smooth_time;
    if (float len = change.length(); len > max_change && len > 0)
        change = change * (max_change / len);
    target = current - change;
    const Vec2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    Vec2 out = target + (change + temp) * decay;
    // Never past the goal: stop there once the step would cross it.
    Vec2 to_goal = goal - current;
    Vec2 past = out - goal;
    // A positive dot product means the step ended beyond the goal in the direction of travel, the
    // 2D form of the scalar sign test.
    if (to_goal.x * past.x + to_goal.y * past.y > 0) {
        out = goal;
        velocity = {0, 0};
    }
    return out;
}

float delta_angle(float current, float target) {
    // fmod leaves d between -360 and 360, so one correction is enough: 350 to 10 gives -340, then
    // 20.
    float d = std::fmod(target - current, 360.f);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

float rotate_towards(float current, float target, float max_delta) {
    float d = delta_angle(current, target);
    if (std::abs(d) <= max_delta)
        return target;
    // The wrap handles both ends: 350 + 15 becomes 5, and 5 - 10 = -5 becomes 355.
    float out = std::fmod(current + (d > 0 ? max_delta : -max_delta), 360.f);
    return out < 0 ? out + 360 : out;
}

} // namespace nubio
