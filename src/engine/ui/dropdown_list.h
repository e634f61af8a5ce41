#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/pointer_handler.h"

#include <vector>

namespace nubio {

class Dropdown;
class Object;

/// Where an open list goes: its top edge and visible height in canvas units (y upwards), whether it
/// opens upward and whether it shows fewer rows than it has (and scrolls).
struct DropdownListPlacement {
    float x = 0;
    float width = 0;
    float top = 0;
    float height = 0;
    bool upward = false;
    bool scrolls = false;
};

/// Places a list of wanted_height under (or over) the anchor, the dropdown's rectangle, wholly inside a
/// canvas of that size with margin to spare at each edge: downward where it fits, else upward where it
/// fits, else on the side with more room, as tall as that room (and then scrolling). A side with less
/// room than min_height (an anchor at or past the window's edge) gives the list the window's height
/// instead, over the anchor.
DropdownListPlacement place_dropdown_list(Rect anchor, float wanted_height, Vec2 canvas, float margin,
                                          float min_height);

/// The open list of a Dropdown: the full-screen "Dropdown List" (a press outside the list closes it) with a
/// shadow, a border and "Content", which clips the rows "Item <i>: <option>" and scrolls them by wheel,
/// drag and its "Scrollbar" when they do not all fit. It stays the last object drawn on its screen, so
/// nothing covers it, and closes when its dropdown leaves the screen.
class DropdownList : public Component, public PointerHandler, public DragHandler, public ScrollHandler {
  public:
    /// Inner margin above the first row and below the last one, in the dropdown's units.
    static constexpr float kPadding = 4;
    /// Width of the scrollbar, in the dropdown's units.
    static constexpr float kScrollbarWidth = 16;
    /// Room kept free between the list and the window's edges, in canvas units.
    static constexpr float kWindowMargin = 8;

    /// Builds the open list of dropdown on top of its screen and returns the "Dropdown List" object.
    static Object* open(Dropdown& dropdown);

    /// How far the rows are scrolled (0: the first row at the top), in the dropdown's units.
    float offset() const { return offset_; }
    /// The largest offset (0 when every row fits).
    float max_offset() const;
    /// Scrolls to an offset (kept within 0 .. max_offset).
    void set_offset(float offset);
    /// Whether not every row fits and the list scrolls.
    bool scrolls() const { return max_offset() > 0.5f; }
    /// The rows in order.
    const std::vector<Object*>& items() const { return items_; }

    void update(double dt) override;
    void handle_click(const PointerEvent& e) override;
    void handle_begin_drag(const PointerEvent& e) override;
    void handle_drag(const PointerEvent& e) override;
    void handle_end_drag(const PointerEvent& e) override;
    void handle_scroll(Vec2 wheel) override;

  private:
    void arrange();
    bool on_scrollbar(Vec2 canvas_point) const;
    float scale() const;
    Object* dropdown_ = nullptr;
    Object* blocker_ = nullptr;
    Object* scrollbar_ = nullptr;
    Object* handle_ = nullptr;
    std::vector<Object*> items_;
    float item_height_ = 56;
    float visible_height_ = 0;
    float offset_ = 0;
    bool dragging_scrollbar_ = false;
};

} // namespace nubio
