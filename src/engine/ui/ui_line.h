#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace nubio {

class Object;

/// A straight line drawn on the interface between the centres of two UI objects, read at every draw, so it
/// stays on both ends whatever the window's size or the layout does. It is drawn where its own object stands
/// in the tree (later objects cover it) and never takes touches. Both ends are non-owning links: keep them in
/// the same scene as the line (they are read only while all three live).
class UiLine : public CopyableComponent<UiLine, Graphic> {
  public:
    UiLine() { raycast_target = false; }

    /// The two ends; a line without both is not drawn.
    Object* from = nullptr;
    Object* to = nullptr;
    /// Width in reference units at the two ends.
    float start_width = 10;
    float end_width = 10;
    Color start_color{1, 1, 1, 1};
    Color end_color{1, 1, 1, 1};
    /// Resource path of a texture tiled along the line (a dashed line); empty draws flat.
    std::string texture;
};

} // namespace nubio
