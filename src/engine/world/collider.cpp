/*
 * Tests colliders against points and against each other, and turns pointer input into calls on the
 * components of the object hit. Point tests bring the point into the collider's local space, while
 * shape tests work on world-space snapshots and compare their bounds first. Screen positions pass
 * through the main camera, and the hits are sorted front to back so the first one takes the press.
 * The pointer handling remembers the pressed object and the one under the pointer from one run to
 * the next.
 */
#include "engine/world/collider.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace nubio {

// The cached bounds must change together with the rings, since contains rejects points by them
// first. They leave out offset, which is applied at each use.
void Collider::set_rings(Rings rings) {
    shape = Shape::Polygon;
    rings_ = std::move(rings);
    local_bounds_ = polygon::bounds(rings_);
}

Rings Collider::world_rings() const {
    WorldPlacement w = object()->world_placement();
    Rings out = rings_;
    for (Ring& r : out)
        for (Vec2& p : r)
            p = w.apply({p.x + offset.x, p.y + offset.y, 0}).xy();
    return out;
}

// The point goes into local space, so rotation and scale need no handling in the tests below. It
// takes the object's own z to lie in the object's plane. Points exactly on the edge of a circle or
// box count as inside.
bool Collider::contains(Vec2 p) const {
    WorldPlacement w = object()->world_placement();
    Vec3 local = w.inverse_apply({p.x, p.y, w.position.z});
    Vec2 d{local.x - offset.x, local.y - offset.y};
    if (shape == Shape::Polygon)
        return local_bounds_.contains(d) && polygon::contains(rings_, d);
    if (shape == Shape::Circle)
        return d.x * d.x + d.y * d.y <= radius * radius;
    return d.x >= -size.x / 2 && d.x <= size.x / 2 && d.y >= -size.y / 2 && d.y <= size.y / 2;
}

// For a polygon the result points back to this collider, and overlap reads the rings through it
// later. The collider must therefore outlive the shape, and ring or placement changes made in
// between show up in that test.
WorldShape Collider::world_shape() const {
    WorldShape out;
    WorldPlacement w = object()->world_placement();
    auto at = [&](float x, float y) { return w.apply({x, y, 0}).xy(); };
    if (shape == Shape::Circle) {
        out.circle = true;
        out.center = at(offset.x, offset.y);
        // A circle stays a circle in the world, sized by the larger axis scale: radius 2 at scale
        // (1, 3) gives 6.
        out.radius = std::abs(radius) * std::max(std::abs(w.scale.x), std::abs(w.scale.y));
        out.bounds = {out.center.x - out.radius, out.center.y - out.radius, 2 * out.radius, 2 * out.radius};
        return out;
    }
    if (shape == Shape::Polygon) {
        // The corners of the local bounds placed in the world: their bounds hold every ring.
        out.polygon = this;
        const Rect& b = local_bounds_;
        out.corners = {at(offset.x + b.x, offset.y + b.y), at(offset.x + b.x + b.w, offset.y + b.y),
                       at(offset.x + b.x + b.w, offset.y + b.y + b.h),
                       at(offset.x + b.x, offset.y + b.y + b.h)};
    } else {
        // The corners run round the box in order, because the overlap tests take neighbouring
        // entries as edges.
        const float hx = size.x / 2, hy = size.y / 2;
        out.corners = {at(offset.x - hx, offset.y - hy), at(offset.x + hx, offset.y - hy),
                       at(offset.x + hx, offset.y + hy), at(offset.x - hx, offset.y + hy)};
    }
    // A rotated box gets the upright rectangle around its corners, used for quick rejection.
    Vec2 lo = out.corners[0], hi = out.corners[0];
    for (const Vec2& c : out.corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    out.center = (lo + hi) * 0.5f;
    out.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return out;
}

namespace {
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Whether the projections of two corner sets on an axis leave a gap between them.
bool separated_on(Vec2 axis, const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    float a0 = dot(axis, a[0]), a1 = a0, b0 = dot(axis, b[0]), b1 = b0;
    for (int i = 1; i < 4; ++i) {
        a0 = std::min(a0, dot(axis, a[i]));
        a1 = std::max(a1, dot(axis, a[i]));
        b0 = std::min(b0, dot(axis, b[i]));
        b1 = std::max(b1, dot(axis, b[i]));
    }
    // The comparison is strict, so shapes that only touch count as overlapping.
    return a1 < b0 || b1 < a0;
}

bool boxes_overlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    // Separating axes: the edge normals of both boxes (two per parallelogram).
    for (const auto* box : {&a, &b})
        for (int i = 0; i < 2; ++i) {
            // Opposite edges are parallel, so the first two edges of each box give all the axes
            // needed. An edge of zero length gives a zero axis, which never separates anything.
            Vec2 e = (*box)[i + 1] - (*box)[i];
            if (separated_on({-e.y, e.x}, a, b))
                return false;
        }
    return true;
}

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = dot(ab, ab);
    // Clamping keeps the nearest point between a and b. When both ends coincide, t is 0 and the
    // result is the distance to a.
    float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).length();
}

bool inside_box(Vec2 p, const std::array<Vec2, 4>& c) {
    // Inside when on the same side of all four edges (either winding).
    bool neg = false, pos = false;
    // A point on an edge's line gives a cross product of 0 and sets neither flag, so the border
    // counts as inside.
    for (int i = 0; i < 4; ++i) {
        Vec2 e = c[(i + 1) % 4] - c[i];
        float cross = e.x * (p.y - c[i].y) - e.y * (p.x - c[i].x);
        neg |= cross < 0;
        pos |= cross > 0;
    }
    return !(neg && pos);
}

bool circle_box_overlap(const WorldShape& circle, const WorldShape& box) {
    // This test is needed besides the edges: a small circle deep inside a large box reaches none
    // of them.
    if (inside_box(circle.center, box.corners))
        return true;
    for (int i = 0; i < 4; ++i)
        if (distance_to_segment(circle.center, box.corners[i], box.corners[(i + 1) % 4]) <= circle.radius)
            return true;
    return false;
}

// Gathers enabled colliders, parents before children, and skips the whole branch of an inactive
// object. The traits test spares other objects the casts over their components.
void collect(Object& o, std::vector<Collider*>& out) {
    if (!o.active_self())
        return;
    if (o.traits() & kTraitCollider)
        for (auto& c : o.components())
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled)
                out.push_back(col);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect(*o.child(i), out);
}
} // namespace

std::vector<Collider*> Physics::overlap_point(Engine& engine, Vec2 p) {
    std::vector<Collider*> all;
    collect(engine.scene_root(), all);
    collect(engine.persistent_root(), all);
    std::vector<std::pair<Collider*, std::size_t>> hits;
    // The index i records the place in tree order, scene before persistent, and settles ties in
    // the sort.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->contains(p))
            hits.push_back({all[i], i});
    // A piece inside a sorting group that is on is drawn at the group's order, so it is hit at that order
    // too; inside the group its own order still counts.
    auto order = [](Collider* c) {
        // The nearest enabled group, starting at the object itself, decides the first key. With a
        // group at 5 and a sprite at 2 the key is (5, 2); an ungrouped sprite at 5 gets (5, lowest
        // int) and so comes after it.
        auto* s = c->object()->get<Sprite>();
        int own = s ? s->sorting_order : 0;
        for (const Object* o = c->object(); o; o = o->parent())
            if (auto* g = o->get<SortingGroup>(); g && g->enabled)
                return std::pair{g->sorting_order, own};
        return std::pair{own, std::numeric_limits<int>::min()};
    };
    // Front to back: higher order first, then smaller z, then the later one in tree order.
    std::stable_sort(hits.begin(), hits.end(), [&](auto& a, auto& b) {
        auto oa = order(a.first), ob = order(b.first);
        if (oa != ob)
            return oa > ob;
        float za = a.first->object()->world_position().z, zb = b.first->object()->world_position().z;
        if (za != zb)
            return za < zb;
        return a.second > b.second;
    });
    std::vector<Collider*> out;
    for (auto& h : hits)
        out.push_back(h.first);
    return out;
}

bool Physics::overlap(const WorldShape& a, const WorldShape& b) {
    const Rect& ra = a.bounds;
    const Rect& rb = b.bounds;
    // Cheap rejection by bounds; it is strict, so touching bounds go on to the exact test.
    if (ra.x > rb.x + rb.w || rb.x > ra.x + ra.w || ra.y > rb.y + rb.h || rb.y > ra.y + ra.h)
        return false;
    if (a.polygon || b.polygon) {
        // p is a polygon whichever side it came from, which leaves three cases for the other
        // shape. A box is passed on as a ring of its four corners.
        const WorldShape& p = a.polygon ? a : b;
        const WorldShape& o = a.polygon ? b : a;
        const Rings rings = p.polygon->world_rings();
        if (o.circle)
            return polygon::overlaps_circle(rings, o.center, o.radius);
        if (o.polygon)
            return polygon::overlaps(rings, o.polygon->world_rings());
        return polygon::overlaps(rings, Rings{Ring(o.corners.begin(), o.corners.end())});
    }
    if (a.circle && b.circle)
        return (a.center - b.center).length() <= a.radius + b.radius;
    if (a.circle)
        return circle_box_overlap(a, b);
    if (b.circle)
        return circle_box_overlap(b, a);
    return boxes_overlap(a.corners, b.corners);
}

namespace {

Vec2 screen_to_world(Engine& engine, Vec2 screen) {
    Camera* cam = Camera::main(engine);
    Vec2 size = engine.screen_size();
    if (cam)
        return cam->screen_to_world(screen, size).xy();
    // Without a camera the view is 10 world units high and centred on the origin, as with a
    // default Camera there. On a screen 800 pixels high, one pixel is 0.0125 units.
    float u = 10.f / size.y;
    return {(screen.x - size.x / 2) * u, (screen.y - size.y / 2) * u};
}

} // namespace

Collider* Physics::raycast_screen(Engine& engine, Vec2 screen) {
    auto hits = overlap_point(engine, screen_to_world(engine, screen));
    return hits.empty() ? nullptr : hits.front();
}

std::optional<Vec2> Physics::world_press(Engine& engine) {
    const Input& in = engine.input();
    if (!in.pointer_down() || engine.events().input_blocked())
        return std::nullopt;
    // The UI is drawn over the world: a press on a button or a popup stays there.
    if (engine.events().raycast(engine.screen_to_canvas(in.pointer_position())))
        return std::nullopt;
    return screen_to_world(engine, in.pointer_position());
}

void PointerReactions::run(Engine& engine) {
    const Input& in = engine.input();
    // Pointers are copied out first, so a reaction that adds components does not disturb the loop.
    auto each = [](Object* o, auto fn) {
        std::vector<Component*> cs;
        for (auto& c : o->components())
            cs.push_back(c.get());
        for (Component* c : cs)
            fn(*c);
    };
    if (in.pointer_down() && !engine.events().input_blocked()) {
        held_ = nullptr;
        const std::optional<Vec2> at = Physics::world_press(engine);
        const auto hits = at ? Physics::overlap_point(engine, *at) : std::vector<Collider*>{};
        // The pressed object also counts as the one under the pointer, so holding still on it
        // brings no enter call.
        over_ = hits.empty() ? nullptr : hits.front()->object();
        if (!hits.empty()) {
            held_ = hits.front()->object();
            each(held_, [](Component& c) { c.on_pointer_press(); });
        }
    } else if (in.pointer_held()) {
        if (held_)
            each(held_, [](Component& c) { c.on_pointer_drag(); });
        // Entering another collider while held: the UI drawn over the world keeps the pointer from it.
        Object* under = nullptr;
        if (!engine.events().input_blocked() &&
            !engine.events().raycast(engine.screen_to_canvas(in.pointer_position()))) {
            const auto hits = Physics::overlap_point(engine, screen_to_world(engine, in.pointer_position()));
            if (!hits.empty())
                under = hits.front()->object();
        }
        // Enter comes once per crossing. Going from an object to empty space and back calls it
        // again, since over_ is null in between.
        if (under && under != over_) {
            over_ = under;
            each(under, [](Component& c) { c.on_pointer_enter(); });
        }
        over_ = under;
    }
    if (in.pointer_up())
        over_ = nullptr;
    // Release goes to the object that was pressed, wherever the pointer is now, even while input
    // is blocked. It is a separate test from the press above, so a press and release seen in one
    // run give both calls.
    if (held_ && in.pointer_up()) {
        Object* o = held_;
        // Cleared before the calls, so the reactions run with no object held.
        held_ = nullptr;
        each(o, [](Component& c) { c.on_pointer_release(); });
    }
}

// The stored pointers do not own their object, so this has to be called before an object they may
// refer to is destroyed.
void PointerReactions::forget(Object* object) {
    if (held_ == object)
        held_ = nullptr;
    if (over_ == object)
        over_ = nullptr;
}

} // namespace nubio
