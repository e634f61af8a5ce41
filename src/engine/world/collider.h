#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/world/polygon.h"

#include <array>
#include <optional>
#include <vector>

namespace nubio {

class Collider;
class Engine;
class Object;

/// A collider's outline in world space (x and y; depth plays no part).
struct WorldShape {
    bool circle = false;
    /// Polygon: the collider whose rings these are (null for a box or circle); its corners are placed
    /// in the world only when a test gets past the bounds.
    const Collider* polygon = nullptr;
    /// Circle: centre and radius (the larger of the x and y scales applies).
    Vec2 center;
    float radius = 0;
    /// Box: the four corners in order around it (a parallelogram under rotation and scale).
    std::array<Vec2, 4> corners;
    /// Axis-aligned bounds of either.
    Rect bounds;
};

/// A box, circle or polygon hit area in world units around its object; pointer presses on it call the
/// press/drag/release reactions of the object's components. A trigger also reports, to the components
/// of both objects, when another collider starts and stops overlapping it (Component::on_trigger_enter
/// and on_trigger_exit), checked once per frame after the sequences and animations have moved things.
class Collider : public CopyableComponent<Collider> {
  public:
    enum class Shape { Box, Circle, Polygon };
    Shape shape = Shape::Box;
    /// Box size (before the object's scale) and circle radius.
    Vec2 size{1, 1};
    float radius = 0.5f;
    /// Offset of the centre from the object.
    Vec2 offset{0, 0};
    /// Reports overlaps with other colliders (it is still a hit area for touches).
    bool is_trigger = false;

    /// Makes this a polygon collider of one or more rings (local units around the object, before the
    /// offset; even-odd rule: separate rings add pieces, a ring inside another cuts a hole).
    void set_rings(Rings rings);
    /// The polygon's rings in local units (empty for a box or circle).
    const Rings& rings() const { return rings_; }
    /// The polygon's rings placed in the world as the object is placed now.
    Rings world_rings() const;

    /// Whether a world point lies inside.
    bool contains(Vec2 world_point) const;
    /// The outline in world space, as the object is placed now.
    WorldShape world_shape() const;
    std::uint32_t traits() const override { return kTraitCollider; }

  private:
    Rings rings_;
    Rect local_bounds_;
};

/// Point queries over the colliders of the open scene.
class Physics {
  public:
    /// Every enabled collider of an active object containing the point, top-most first (by the
    /// sorting order of the object's sprite, then nearest z, then later in tree order).
    static std::vector<Collider*> overlap_point(Engine& engine, Vec2 world_point);
    /// The top-most collider at a screen position (pixels, y upwards), or null.
    static Collider* raycast_screen(Engine& engine, Vec2 screen_pixels);
    /// The world point (through the main camera) where the primary pointer went down this frame, when that
    /// press reaches the world: none while input is blocked or when the press is on a UI touch target, which
    /// is drawn over the world. For games that judge a press by their own rule rather than by the top-most
    /// collider.
    static std::optional<Vec2> world_press(Engine& engine);
    /// Whether two outlines overlap (touching edges count).
    static bool overlap(const WorldShape& a, const WorldShape& b);
    static bool overlap(const Collider& a, const Collider& b) {
        return overlap(a.world_shape(), b.world_shape());
    }
};

/// Delivers press, drag and release of the primary pointer to world colliders (a frame-loop pass). A press
/// on a UI touch target (drawn above the world) reaches no collider. While the pointer is held, each move
/// onto another top-most collider tells that collider's object it was entered (a drag across cells).
class PointerReactions {
  public:
    /// Runs once per frame after the UI dispatch.
    void run(Engine& engine);
    /// Drops a link to an object about to be destroyed.
    void forget(Object* object);

  private:
    Object* held_ = nullptr;
    // The object whose collider was top-most under the held pointer in the last frame.
    Object* over_ = nullptr;
};

} // namespace nubio
