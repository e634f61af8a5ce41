/*
 * Records a trail's points each update: ages the kept ones, drops the expired, then appends the
 * object's position unless it stands still.
 */
#include "engine/world/line.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace nubio {

void Trail::update(double dt) {
    const std::uint64_t frame = engine().clock().frame();
    // A gap in the frame numbers means updates were skipped, so the old points go.
    if (frame != last_frame_ + 1)
        points_.clear();
    last_frame_ = frame;
    for (auto& p : points_)
        p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return !(p.age < time); });
    Vec3 here = object()->world_position();
    if (points_.empty() || !(points_.back().position == here))
        points_.push_back({here, 0});
}

} // namespace nubio
