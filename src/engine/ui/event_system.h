#pragma once

#include "engine/math.h"
#include "engine/ui/pointer_handler.h"

#include <vector>

namespace nubio {

class Engine;
class Input;
class Object;

/// Routes pointer, wheel, key and text input to the UI: a touch goes to the top-most active object
/// whose graphic is a raycast target (drawing order is hit order), not hidden by a clip rect and not
/// under an opacity group that lets touches through; then up to the nearest handler. Keeps the
/// currently selected object and the global input block.
class EventSystem {
  public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    /// The selected object (a pressed selectable; the focused input field), or null.
    Object* selected() const { return selected_; }
    /// Changes the selection, telling the old and the new selected object.
    void set_selected(Object* object);

    /// While blocked, no UI event is delivered (raw Input still reports the pointer).
    bool input_blocked() const { return blocked_; }
    void set_input_blocked(bool blocked);

    /// The top-most raycast target at a point in canvas units, or null.
    Object* raycast(Vec2 canvas_point) const;
    /// Object under the last press, or null.
    Object* pressed_object() const { return press_target_; }
    /// Distance in canvas units a press must move before it becomes a drag.
    float drag_threshold = 10;

    /// Delivers this frame's input (called by the frame loop).
    void dispatch(const Input& input);
    /// Drops every link to an object about to be destroyed.
    void forget(Object* object);
    /// The input fields a person could tap now, in reading order (Tab and Shift+Tab move through them).
    std::vector<Object*> focusable_fields() const;
    /// Focuses the next field after the focused one (the first when none is), or the previous one.
    void move_focus(bool backwards);

  private:
    Engine& engine_;
    Object* selected_ = nullptr;
    Object* press_target_ = nullptr;  // the raycast hit at press time
    Object* press_handler_ = nullptr; // object of its PointerHandler
    Object* drag_handler_ = nullptr;  // object of its DragHandler, once dragging
    Vec2 press_position_;
    Vec2 last_position_;
    bool pressing_ = false;
    bool dragging_ = false;
    bool blocked_ = false;
};

} // namespace nubio
