#pragma once

#include "engine/math.h"

#include <vector>

namespace nubio {

/// One closed outline: its corners in order (the last joins the first); either winding.
using Ring = std::vector<Vec2>;
/// An area made of rings under the even-odd rule: separate rings are separate pieces (a mainland and its
/// islands), a ring inside another cuts a hole (a country around an enclave).
using Rings = std::vector<Ring>;

/// Plane geometry of ring areas; every test counts a point on an edge or a corner as inside.
namespace polygon {

/// Whether the point lies inside the area or on one of its edges.
bool contains(const Rings& rings, Vec2 p);
/// The distance from the point to the nearest edge of any ring (infinity with no edge).
float distance_to_edges(const Rings& rings, Vec2 p);
/// Whether a circle overlaps the area (touching counts).
bool overlaps_circle(const Rings& rings, Vec2 center, float radius);
/// Whether two areas overlap (touching counts).
bool overlaps(const Rings& a, const Rings& b);
/// The axis-aligned bounds of every corner (zero-sized at the origin with no corner).
Rect bounds(const Rings& rings);

} // namespace polygon
} // namespace nubio
