#pragma once

#include "engine/input.h"
#include "engine/math.h"

#include <string>

namespace nubio {

class Object;

/// A pointer event as UI widgets receive it.
struct PointerEvent {
    int pointer = 0;
    /// Position in canvas units (y upwards).
    Vec2 position;
    /// Movement since the previous event in canvas units.
    Vec2 delta;
    /// Where the press began, in canvas units.
    Vec2 press_position;
};

/// Receives press, release and click of the pointer (found by walking up from the hit object).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void handle_pointer_down(const PointerEvent& e) {}
    virtual void handle_pointer_up(const PointerEvent& e) {}
    virtual void handle_click(const PointerEvent& e) {}
};

/// Receives drags that move beyond the drag threshold.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void handle_begin_drag(const PointerEvent& e) {}
    virtual void handle_drag(const PointerEvent& e) {}
    virtual void handle_end_drag(const PointerEvent& e) {}
};

/// Receives mouse-wheel steps while the pointer is over it.
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void handle_scroll(Vec2 wheel) {}
};

/// Told when it becomes or stops being the selected object; gets keys and text while selected.
class SelectHandler {
  public:
    virtual ~SelectHandler() = default;
    virtual void handle_select() {}
    virtual void handle_deselect() {}
    virtual void handle_key(Key key) {}
    virtual void handle_text(const std::string& utf8) {}
};

} // namespace nubio
