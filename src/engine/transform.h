#pragma once

#include "engine/math.h"

namespace nubio {

/// Placement of a UI object inside its parent's rectangle (y upwards, reference-resolution units).
/// The rectangle spans from parent.min + anchor_min * parent.size to parent.min + anchor_max *
/// parent.size, grown by size_delta; the pivot point sits at anchored_position from the anchor
/// reference point.
struct RectTransform {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position{0, 0};
    Vec2 size_delta{100, 100};

    bool operator==(const RectTransform&) const = default;

    /// The rectangle in the parent's local space, where parent_rect is the parent's own rectangle.
    Rect rect_in(const Rect& parent_rect) const;
    /// The pivot point in the parent's local space.
    Vec2 pivot_in(const Rect& parent_rect) const;
    /// Changes size_delta so that the rectangle gets this size in a parent of parent_size.
    void set_size(Vec2 size, Vec2 parent_size);
    /// Stretches the rectangle over the whole parent.
    static RectTransform stretch();
    /// A fixed-size rectangle anchored at one point of the parent (e.g. {0.5, 0.5} centre).
    static RectTransform at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
};

/// A 3x3 matrix for rotations and scales.
struct Mat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Mat3 operator*(const Mat3& o) const;
    Vec3 operator*(Vec3 v) const;
    Mat3 transposed() const;
    /// Rotation from Euler angles in degrees, applied about z, then x, then y.
    static Mat3 rotation(Vec3 euler_degrees);
    /// A diagonal scale.
    static Mat3 scale(Vec3 s);
    /// Euler angles in degrees of a pure rotation matrix (inverse of rotation()).
    Vec3 to_euler() const;
    /// The inverse matrix (identity when singular).
    Mat3 inverse() const;
};

/// Local placement of an object: position (z is depth), Euler rotation in degrees, scale.
/// UI objects take their position from their RectTransform and use only scale and rotation z.
struct Transform {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};
    Vec3 scale{1, 1, 1};

    bool operator==(const Transform&) const = default;
};

/// A placement in world space: the origin plus the combined rotation-and-scale matrix.
struct WorldPlacement {
    Vec3 position;
    Mat3 linear;         // rotation and scale together: maps local offsets to world offsets
    Mat3 rotation;       // rotation only
    Vec3 scale{1, 1, 1}; // accumulated scale (exact while rotations do not skew)

    /// Maps a local point to world space.
    Vec3 apply(Vec3 local) const;
    /// Maps a world point into this placement's local space.
    Vec3 inverse_apply(Vec3 world) const;
    /// The child placement of a local transform under this one.
    WorldPlacement child(const Transform& local) const;
};

} // namespace nubio
