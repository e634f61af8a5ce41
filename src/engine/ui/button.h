#pragma once

#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace nubio {

/// A pressable button: a click (press and release on it) fires on_click while interactable.
class Button : public CopyableComponent<Button, Selectable> {
  public:
    /// Fired on a click.
    Event<> on_click;
    /// Fired when the pointer goes down / up on the button (interactable or not).
    Event<> on_pointer_down;
    Event<> on_pointer_up;

    /// Clicks programmatically: fires on_click when interactable.
    void click();

    void handle_pointer_down(const PointerEvent& e) override;
    void handle_pointer_up(const PointerEvent& e) override;
    void handle_click(const PointerEvent& e) override;
};

} // namespace nubio
