#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <string>
#include <vector>

namespace nubio {

/// A polyline in world units (local to the object unless world_space).
class Line : public CopyableComponent<Line> {
  public:
    std::vector<Vec3> points;
    bool world_space = true;
    float start_width = 0.1f;
    float end_width = 0.1f;
    Color start_color;
    Color end_color;
    /// Tiled texture resource path; empty draws flat.
    std::string texture;
    int sorting_order = 0;
    std::uint32_t traits() const override { return kTraitWorldDrawable; }
};

/// A fading trail behind a moving object: keeps the positions of the last `time` seconds; width and colour
/// go from start (the object) to end (the oldest point) by the points' ages. Switched off (or its object
/// inactive) it stops recording, and switched on again it starts afresh where the object is, so a piece put
/// back home does not draw a streak across the screen.
class Trail : public CopyableComponent<Trail> {
  public:
    /// Seconds a point stays.
    float time = 0.5f;
    float start_width = 0.2f;
    float end_width = 0;
    Color start_color;
    Color end_color{1, 1, 1, 0};
    int sorting_order = 0;
    /// Forgets every point.
    void clear() { points_.clear(); }
    /// The kept points (newest last) with their ages in seconds.
    struct Point {
        Vec3 position;
        double age;
    };
    const std::vector<Point>& points() const { return points_; }

    void update(double dt) override;
    std::uint32_t traits() const override { return kTraitWorldDrawable; }

  private:
    std::vector<Point> points_;
    std::uint64_t last_frame_ = 0;
};

} // namespace nubio
