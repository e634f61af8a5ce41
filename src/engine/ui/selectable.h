#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/pointer_handler.h"

namespace nubio {

/// Base of the interactive widgets: the interactable flag (also switched off by an opacity group
/// above), the pressed state and the tint the widget's graphic is drawn with.
class Selectable : public Component, public PointerHandler, public SelectHandler {
  public:
    /// Whether the widget reacts to touches.
    bool interactable = true;
    /// Tints of the graphic per state.
    Color normal_tint{1, 1, 1, 1};
    Color pressed_tint{0.82f, 0.82f, 0.82f, 1};
    Color disabled_tint{0.78f, 0.78f, 0.78f, 0.55f};

    /// interactable and every opacity group above interactable.
    bool is_interactable() const;
    /// The tint for the current state.
    Color current_tint() const;
    /// Whether the pointer is pressed on it.
    bool pressed() const { return pressed_; }

    void handle_pointer_down(const PointerEvent& e) override;
    void handle_pointer_up(const PointerEvent& e) override;
    std::uint32_t traits() const override { return kTraitSelectable; }

  protected:
    bool pressed_ = false;
};

} // namespace nubio
