#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <string>

namespace nubio {

/// A text drawn in the world at its object (a number on a balloon, a label on a piece): centred on the
/// object, upright, growing with the object's scale, sorted among the sprites by its sorting order.
class WorldText : public CopyableComponent<WorldText> {
  public:
    /// Plain text (no tags); '\n' starts a new line.
    std::string text;
    /// Font size in world units (the height of one em before the object's scale).
    float font_size = 0.5f;
    Color color{0, 0, 0, 1};
    bool bold = false;
    /// Multiplies the distance between lines (a stacked fraction sits closer).
    float line_spacing = 1;
    /// Offset of the text's centre from the object, in the object's own units.
    Vec2 offset{0, 0};
    /// Higher orders are drawn later (on top), as for sprites.
    int sorting_order = 0;
    std::uint32_t traits() const override { return kTraitWorldDrawable; }
};

} // namespace nubio
