#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <vector>

namespace nubio {

class Engine;
class Object;

/// A box or circle hit area in world units around its object; pointer presses on it call the
/// press/drag/release reactions of the object's components.
class Collider : public CopyableComponent<Collider> {
  public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    /// Box size (before the object's scale) and circle radius.
    Vec2 size{1, 1};
    float radius = 0.5f;
    /// Offset of the centre from the object.
    Vec2 offset{0, 0};

    /// Whether a world point lies inside.
    bool contains(Vec2 world_point) const;
    std::uint32_t traits() const override { return kTraitCollider; }
};

/// Point queries over the colliders of the open scene.
class Physics {
  public:
    /// Every enabled collider of an active object containing the point, top-most first (by the
    /// sorting order of the object's sprite, then nearest z, then later in tree order).
    static std::vector<Collider*> overlap_point(Engine& engine, Vec2 world_point);
    /// The top-most collider at a screen position (pixels, y upwards), or null.
    static Collider* raycast_screen(Engine& engine, Vec2 screen_pixels);
};

/// Delivers press, drag and release of the primary pointer to world colliders (a frame-loop pass).
class PointerReactions {
  public:
    /// Runs once per frame after the UI dispatch.
    void run(Engine& engine);
    /// Drops a link to an object about to be destroyed.
    void forget(Object* object);

  private:
    Object* held_ = nullptr;
};

} // namespace nubio
