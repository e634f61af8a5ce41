/*
 * Answers inside, distance and overlap questions about ring areas from their edges alone, with no
 * stored state. Point tests count ray crossings over all rings together, which is what makes an
 * inner ring a hole. Overlap tests add an edge check to the point test, because two areas can
 * cross without either holding the other's tested point.
 */
#include "engine/world/polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nubio::polygon {

namespace {

// Twice the signed area of the triangle o, a, b: positive when b is left of the line from o to a.
// For (0,0), (1,0), (0,1) it gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool on_segment(Vec2 p, Vec2 a, Vec2 b) {
    // Collinear within a relative tolerance and inside the segment's box.
    const float scale = std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y), 1.f});
    // The cross product grows with the square of the coordinates, so the tolerance does too: with
    // a largest coordinate of 100 it is 0.01.
    if (std::abs(cross(a, b, p)) > 1e-6f * scale * scale)
        return false;
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping keeps the nearest point on the segment; an edge of zero length uses its start and
    // avoids dividing by zero.
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).length();
}

bool segments_meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Touching ends and collinear overlaps give a zero cross product, which the strict sign test
    // above rejects.
    return on_segment(a, c, d) || on_segment(b, c, d) || on_segment(c, a, b) || on_segment(d, a, b);
}

template <class F> bool any_edge(const Rings& rings, F&& f) {
    for (const Ring& r : rings)
        for (std::size_t i = 0, n = r.size(); i < n; ++i)
            if (f(r[i], r[(i + 1) % n]))
                return true;
    return false;
}

} // namespace

bool contains(const Rings& rings, Vec2 p) {
    bool inside = false;
    for (const Ring& r : rings) {
        const std::size_t n = r.size();
        // With an empty ring n - 1 wraps around, but the loop body never runs.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 a = r[i], b = r[j];
            if (on_segment(p, a, b))
                return true;
            // Crossings of the ray going right from p, each edge counted half-open in y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

float distance_to_edges(const Rings& rings, Vec2 p) {
    float best = std::numeric_limits<float>::infinity();
    any_edge(rings, [&](Vec2 a, Vec2 b) {
        best = std::min(best, distance_to_segment(p, a, b));
        // Returning false keeps any_edge going through every edge.
        return false;
    });
    return best;
}

bool overlaps_circle(const Rings& rings, Vec2 center, float radius) {
    if (contains(rings, center))
        return true;
    return any_edge(rings, [&](Vec2 a, Vec2 b) { return distance_to_segment(center, a, b) <= radius; });
}

bool overlaps(const Rings& a, const Rings& b) {
    // Edges that meet, else one area wholly inside the other (then any of its corners is inside).
    for (const Ring& ra : a)
        for (std::size_t i = 0, n = ra.size(); i < n; ++i)
            if (any_edge(b, [&](Vec2 c, Vec2 d) { return segments_meet(ra[i], ra[(i + 1) % n], c, d); }))
                return true;
    // With no edges meeting, a ring lies wholly inside or outside the other area, so one corner
    // decides.
    for (const Ring& r : a)
        if (!r.empty() && contains(b, r.front()))
            return true;
    for (const Ring& r : b)
        if (!r.empty() && contains(a, r.front()))
            return true;
    return false;
}

Rect bounds(const Rings& rings) {
    bool first = true;
    Vec2 lo{0, 0}, hi{0, 0};
    for (const Ring& r : rings)
        for (const Vec2& p : r) {
            if (first) {
                lo = hi = p;
                first = false;
            }
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace nubio::polygon
