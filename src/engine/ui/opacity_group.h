#pragma once

#include "engine/component.h"

namespace nubio {

/// Fades an object and its children together and can switch their touches and interactivity off.
class OpacityGroup : public CopyableComponent<OpacityGroup> {
  public:
    /// Multiplies the alpha of every graphic below.
    float alpha = 1;
    /// Whether the widgets below receive touches (false lets touches through to what lies behind).
    bool blocks_raycasts = true;
    /// Whether the selectables below can be used.
    bool interactable = true;
    std::uint32_t traits() const override { return kTraitOpacityGroup; }
};

/// Clips the drawing and the touches of its object's children to the object's rectangle.
class RectClip : public CopyableComponent<RectClip> {
  public:
    std::uint32_t traits() const override { return kTraitClip; }
};

} // namespace nubio
