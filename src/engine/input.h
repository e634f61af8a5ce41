#pragma once

#include "engine/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nubio {

/// Keys the engine reacts to (the rest of the keyboard arrives as text input). BackTab is Shift+Tab and
/// SelectAll is Ctrl+A.
enum class Key { Escape, Backspace, Delete, Return, Left, Right, Home, End, Tab, BackTab, SelectAll };

/// One raw input event from a backend or a test driver. Positions are pixels, origin at the
/// bottom-left corner of the screen, y upwards.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, Resize, Quit };

    InputEvent() = default;
    explicit InputEvent(Type t) : type(t) {}
    /// Builders for the common events.
    static InputEvent pointer_event(Type t, Vec2 position, int pointer_id = 0) {
        InputEvent e(t);
        e.position = position;
        e.pointer = pointer_id;
        return e;
    }
    static InputEvent key_down(Key k) {
        InputEvent e(Type::KeyDown);
        e.key = k;
        return e;
    }
    static InputEvent typed(std::string utf8) {
        InputEvent e(Type::Text);
        e.text = std::move(utf8);
        return e;
    }
    static InputEvent wheel_steps(Vec2 steps) {
        InputEvent e(Type::Wheel);
        e.wheel = steps;
        return e;
    }

    Type type = Type::PointerMove;
    /// Pointer id: 0 for the mouse, a finger id for touches.
    int pointer = 0;
    Vec2 position;
    /// Wheel steps (y > 0 scrolls up).
    Vec2 wheel;
    Key key = Key::Escape;
    /// UTF-8 text for Text events.
    std::string text;
    /// New screen size in pixels for Resize events.
    Vec2 size;
};

/// Phase of a touch during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One touch as seen this frame.
struct Touch {
    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// Input state of the current frame, built from the events queued since the last frame.
class Input {
  public:
    /// Queues an event for the next frame.
    void push(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Whether events wait for the next frame.
    bool has_queued() const { return !queue_.empty(); }
    /// Applies the queued events: called by the loop at the start of each frame.
    void begin_frame();

    /// The primary pointer (the mouse or the first touch) went down this frame.
    bool pointer_down() const { return down_; }
    /// The primary pointer is held.
    bool pointer_held() const { return held_; }
    /// The primary pointer went up this frame.
    bool pointer_up() const { return up_; }
    /// Position of the primary pointer in pixels (y upwards); keeps the last position between touches.
    Vec2 pointer_position() const { return position_; }
    /// Movement of the primary pointer since the previous frame.
    Vec2 pointer_delta() const { return delta_; }
    /// Id of the pointer the primary flags speak of this frame (also in the frame it went up); -1 when none.
    int primary_pointer() const { return frame_primary_; }
    /// Every touch (and the held mouse as id 0) with its phase this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Wheel steps of this frame.
    Vec2 wheel() const { return wheel_; }
    /// Escape (or the back key) went down this frame.
    bool escape_pressed() const { return escape_; }
    /// Takes this frame's Escape out of the input (a widget that closed on it used it up).
    void consume_escape();
    /// Keys that went down this frame.
    const std::vector<Key>& keys() const { return keys_; }
    /// Text typed this frame (UTF-8).
    const std::string& text() const { return text_; }
    /// Screen size in pixels.
    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 size) { screen_size_ = size; }
    /// A quit event arrived.
    bool quit_requested() const { return quit_; }

  private:
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<Key> keys_;
    std::string text_;
    Vec2 position_;
    Vec2 delta_;
    Vec2 wheel_;
    Vec2 screen_size_{1920, 1080};
    int primary_ = -1;
    int frame_primary_ = -1;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool escape_ = false;
    bool quit_ = false;
};

} // namespace nubio
