#pragma once

#include "engine/math.h"
#include "engine/ui/pointer_handler.h"

#include <functional>
#include <vector>

namespace nubio {

class Engine;
class Input;
class Object;

/// Routes pointer, wheel, key and text input to the UI: a touch goes to the top-most active object
/// whose graphic is a raycast target (drawing order is hit order), not hidden by a clip rect and not
/// under an opacity group that lets touches through; then up to the nearest handler. Keeps the
/// currently selected object and the global input block.
///
/// Two rules keep a hurried hand from acting on what it has not seen: Escape with an open list (a
/// dropdown's) only closes that list, and the second press of a double click is dropped when it lands
/// on a control a finger could not touch there at the first press (the button that replaced the one
/// just clicked).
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
    /// Two presses at most this many seconds and canvas units apart make a double click.
    double double_click_seconds = 0.4;
    float double_click_distance = 24;

    /// Whether touches other than the primary pointer reach the UI too (two players at one screen): each such
    /// touch presses the control under it and clicks it when lifted over the same control; it never drags or
    /// scrolls. Off by default; a screen that wants it switches it on, and off again when it ends.
    bool secondary_touches = false;

    /// Registers the open list (at most one): Escape closes it through close instead of reaching the
    /// screen. A null popup clears it.
    void set_open_popup(Object* popup, std::function<void()> close);
    /// The open list, or null.
    Object* open_popup() const { return popup_; }
    /// Seconds to wait before a press at this canvas point would be taken: more than zero only while it
    /// would be the dropped second press of a double click.
    double wait_before_press(Vec2 canvas_point) const;

    /// Delivers this frame's input (called by the frame loop); an Escape that closes the open list is
    /// taken out of the input.
    void dispatch(Input& input);
    /// Drops every link to an object about to be destroyed.
    void forget(Object* object);
    /// The input fields a person could tap now, in reading order (Tab and Shift+Tab move through them).
    std::vector<Object*> focusable_fields() const;
    /// Focuses the next field after the focused one (the first when none is), or the previous one.
    void move_focus(bool backwards);

  private:
    /// The handler objects a press at p or near it reaches now.
    std::vector<Object*> reachable_near(Vec2 p) const;
    /// Presses and clicks of the touches other than the primary pointer (with secondary_touches).
    void dispatch_secondary(const Input& input);
    /// Whether a press now at p is the second press of a double click on a control that was not there.
    bool drops_second_press(Vec2 p, Object* handler) const;
    Engine& engine_;
    Object* popup_ = nullptr;
    std::function<void()> close_popup_;
    // The last first press of a possible double click: when, where, and what could be touched near it.
    double first_press_time_ = -1e9;
    Vec2 first_press_position_;
    std::vector<Object*> reachable_at_first_press_;
    bool after_second_press_ = false;
    Object* selected_ = nullptr;
    Object* press_target_ = nullptr;  // the raycast hit at press time
    Object* press_handler_ = nullptr; // object of its PointerHandler
    Object* drag_handler_ = nullptr;  // object of its DragHandler, once dragging
    Vec2 press_position_;
    Vec2 last_position_;
    // The touches other than the primary pointer that are down: their id, handler and where they went down.
    struct SecondaryPress {
        int id = 0;
        Object* handler = nullptr;
        Vec2 press_position;
    };
    std::vector<SecondaryPress> secondary_;
    bool pressing_ = false;
    bool dragging_ = false;
    bool blocked_ = false;
};

} // namespace nubio
