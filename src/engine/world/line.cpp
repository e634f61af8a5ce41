#include "engine/world/line.h"

#include "engine/object.h"

namespace nubio {

void Trail::update(double dt) {
    for (auto& p : points_)
        p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    Vec3 here = object()->world_position();
    if (points_.empty() || !(points_.back().position == here))
        points_.push_back({here, 0});
}

} // namespace nubio
