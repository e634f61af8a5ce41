#pragma once

#include "engine/math.h"

#include <limits>

namespace nubio {

// Motion helpers for per-frame movement. Each takes the frame time (the dt of update(), or the clock's
// delta) so that motion follows the loop's fake time in tests.

/// v clamped to 0..1 (NaN gives 0).
float clamp01(float v);

/// current moved toward target by at most max_delta, never past it (a negative max_delta moves away).
float move_towards(float current, float target, float max_delta);
/// current moved in a straight line toward target by at most max_distance, never past it.
Vec2 move_towards(Vec2 current, Vec2 target, float max_distance);
Vec3 move_towards(Vec3 current, Vec3 target, float max_distance);

/// Critically damped smoothing of current toward target: about smooth_time seconds to get there, with
/// no overshoot. velocity carries the speed from frame to frame (start it at 0); max_speed caps it.
/// A frame time of 0 (or less) changes nothing.
float smooth_damp(float current, float target, float& velocity, float smooth_time, double dt,
                  float max_speed = std::numeric_limits<float>::infinity());
Vec2 smooth_damp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, double dt,
                 float max_speed = std::numeric_limits<float>::infinity());

/// The signed difference target - current in degrees along the shorter arc, in -180..180.
float delta_angle(float current_degrees, float target_degrees);
/// An angle (degrees) turned toward target by at most max_delta_degrees along the shorter arc. Within
/// reach it returns target exactly (so equality checks hold); otherwise the result lies in [0, 360).
float rotate_towards(float current_degrees, float target_degrees, float max_delta_degrees);

} // namespace nubio
