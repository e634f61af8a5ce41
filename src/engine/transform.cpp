/*
 * Computes where objects lie: UI rectangles within their parent, and world placements composed
 * from local position, rotation and scale. A RectTransform finds its pivot point from the anchors
 * and lays its size around it, while WorldPlacement::child() joins parent and local Transform
 * through Mat3 products. Vectors are columns, so the right-hand factor of a product acts first.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nubio {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
}

Rect RectTransform::rect_in(const Rect& parent) const {
    Vec2 a0{parent.x + anchor_min.x * parent.w, parent.y + anchor_min.y * parent.h};
    Vec2 a1{parent.x + anchor_max.x * parent.w, parent.y + anchor_max.y * parent.h};
    // Size is the anchor span plus size_delta. In a 200 by 100 parent at the origin, anchors {0,0}
    // to {1,1}, size_delta {-20,-10} and a central pivot give size 180 by 90 around {100,50}, so
    // the rectangle starts at {10,5}.
    Vec2 size = (a1 - a0) + size_delta;
    Vec2 p = pivot_in(parent);
    return {p.x - pivot.x * size.x, p.y - pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::pivot_in(const Rect& parent) const {
    Vec2 a0{parent.x + anchor_min.x * parent.w, parent.y + anchor_min.y * parent.h};
    Vec2 a1{parent.x + anchor_max.x * parent.w, parent.y + anchor_max.y * parent.h};
    // The pivot also picks the reference point within the anchor span; with both anchors equal the
    // span is 0 and the pivot drops out here.
    return a0 + (a1 - a0) * pivot + anchored_position;
}

void RectTransform::set_size(Vec2 size, Vec2 parent_size) {
    // Solves the size formula of rect_in() for size_delta: width 180 stretched over a parent 200
    // wide gives -20.
    size_delta = size - (anchor_max - anchor_min) * parent_size;
}

RectTransform RectTransform::stretch() {
    RectTransform r;
    r.anchor_min = {0, 0};
    r.anchor_max = {1, 1};
    // Replaces the default of 100 by 100, which would make the rectangle larger than its parent.
    r.size_delta = {0, 0};
    return r;
}

RectTransform RectTransform::at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    RectTransform r;
    r.anchor_min = anchor;
    r.anchor_max = anchor;
    r.pivot = pivot;
    r.anchored_position = position;
    r.size_delta = size;
    return r;
}

Mat3 Mat3::operator*(const Mat3& o) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float s = 0;
            for (int k = 0; k < 3; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vec3 Mat3::operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat3 Mat3::transposed() const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

Mat3 Mat3::rotation(Vec3 e) {
    float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
    float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
    float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
    Mat3 rx, ry, rz;
    rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
    ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
    rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
    // Turns about z first, then x, then y; to_euler() reads its entries on the strength of this
    // order.
    return ry * (rx * rz);
}

Mat3 Mat3::scale(Vec3 s) {
    Mat3 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Vec3 Mat3::to_euler() const {
    // Rounding can push the entry just past 1, where asin would return NaN.
    float sx = std::clamp(-m[1][2], -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis and only their combination
        // is known, so z is set to 0 and y takes it all: {90, 50, 20} comes back as {90, 30, 0}.
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0;
    }
    return {x / kDeg, y / kDeg, z / kDeg};
}

Mat3 Mat3::inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // A scale with a zero axis ends here instead of dividing by 0.
    if (std::abs(det) < 1e-12f)
        return Mat3{};
    float inv = 1.f / det;
    Mat3 r;
    // Transposed cofactors divided by the determinant.
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    return r;
}

Vec3 WorldPlacement::apply(Vec3 local) const {
    return position + linear * local;
}

Vec3 WorldPlacement::inverse_apply(Vec3 world) const {
    return linear.inverse() * (world - position);
}

WorldPlacement WorldPlacement::child(const Transform& local) const {
    WorldPlacement w;
    Mat3 r = Mat3::rotation(local.rotation);
    // The parent scales and turns the offset too: under a parent at x = 10 with scale 2, a local x
    // of 3 lands at 16.
    w.position = apply(local.position);
    w.linear = linear * (r * Mat3::scale(local.scale));
    // Kept apart from linear, which mixes in the scales.
    w.rotation = rotation * r;
    w.scale = {scale.x * local.scale.x, scale.y * local.scale.y, scale.z * local.scale.z};
    return w;
}

} // namespace nubio
