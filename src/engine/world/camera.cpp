/*
 * Converts between world positions and screen pixels around the camera object's position, and
 * finds the camera in use. The two conversions undo each other in x and y, while z is dropped.
 */
#include "engine/world/camera.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace nubio {

Vec2 Camera::world_to_screen(Vec3 world, Vec2 screen) const {
    Vec3 c = object()->world_position();
    float u = units_per_pixel(screen);
    return {(world.x - c.x) / u + screen.x / 2, (world.y - c.y) / u + screen.y / 2};
}

Vec3 Camera::screen_to_world(Vec2 p, Vec2 screen) const {
    Vec3 c = object()->world_position();
    float u = units_per_pixel(screen);
    return {(p.x - screen.x / 2) * u + c.x, (p.y - screen.y / 2) * u + c.y, 0};
}

namespace {
// Searches depth first, a parent before its children; an inactive object rules out its whole
// branch.
Camera* find_camera(Object& o) {
    if (!o.active_self())
        return nullptr;
    if (o.traits() & kTraitCamera)
        if (auto* c = o.get<Camera>(); c && c->enabled)
            return c;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (Camera* c = find_camera(*o.child(i)))
            return c;
    return nullptr;
}
} // namespace

// A camera in the scene wins over a persistent one.
Camera* Camera::main(Engine& engine) {
    if (Camera* c = find_camera(engine.scene_root()))
        return c;
    return find_camera(engine.persistent_root());
}

} // namespace nubio
