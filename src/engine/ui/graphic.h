#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace nubio {

/// Base of the visible UI widgets (Image, Text): a colour with alpha and the raycast-target flag.
class Graphic : public Component {
  public:
    /// Tint of the widget; alpha 0 is invisible but still hit when raycast_target is on.
    Color color;
    /// Whether touches stop at this widget.
    bool raycast_target = true;

    /// color.a times the alpha of every opacity group above.
    float effective_alpha() const;
    std::uint32_t traits() const override { return kTraitGraphic; }
};

} // namespace nubio
