#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace nubio {

class Engine;

/// An orthographic camera looking down -z at its object's x/y position.
class Camera : public CopyableComponent<Camera> {
  public:
    /// Half the visible height in world units.
    float orthographic_size = 5;
    /// Kept for screens that set it; orthographic drawing does not use it.
    float field_of_view = 60;
    /// Colour the frame is cleared with.
    Color background{0.93f, 0.95f, 0.97f, 1};

    /// World point to screen pixels (y upwards) for a screen of screen_size pixels.
    Vec2 world_to_screen(Vec3 world, Vec2 screen_size) const;
    /// Screen pixels (y upwards) to the world point on the z = 0 plane.
    Vec3 screen_to_world(Vec2 screen, Vec2 screen_size) const;
    /// World units per pixel.
    float units_per_pixel(Vec2 screen_size) const { return orthographic_size * 2 / screen_size.y; }

    /// The first active camera of the engine, or null.
    static Camera* main(Engine& engine);
    std::uint32_t traits() const override { return kTraitCamera; }
};

} // namespace nubio
