#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <string>

namespace nubio {

/// A world picture centred on its object, drawn by sorting order (then tree order).
class Sprite : public CopyableComponent<Sprite> {
  public:
    /// Resource path; empty draws a flat rectangle.
    std::string sprite;
    Color color;
    /// Size in world units before the object's scale.
    Vec2 size{1, 1};
    /// Higher orders are drawn later (on top).
    int sorting_order = 0;
    bool flip_x = false;
    bool flip_y = false;
    std::uint32_t traits() const override { return kTraitWorldDrawable; }
};

} // namespace nubio
