#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/pointer_handler.h"

namespace nubio {

class Object;

/// Scrolls a content object inside a viewport (which clips it) by drag and mouse wheel; scrollbars
/// show only while the content is larger than the viewport.
class ScrollView : public CopyableComponent<ScrollView>, public DragHandler, public ScrollHandler {
  public:
    /// The clipping rectangle (its object should carry a RectClip).
    Object* viewport = nullptr;
    /// The moving content (usually with a layout group that fits its height).
    Object* content = nullptr;
    /// Scrollbar objects (with a Scrollbar component), shown only while needed; may be null.
    Object* vertical_scrollbar = nullptr;
    Object* horizontal_scrollbar = nullptr;
    bool horizontal = false;
    bool vertical = true;
    /// Reference units scrolled per wheel step.
    float scroll_sensitivity = 60;
    /// Fired with the normalised position when it changes.
    Event<Vec2> on_value_changed;

    /// Scroll position: x 0 = left edge shown, y 1 = top shown, y 0 = bottom shown.
    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 p);
    float vertical_normalized_position() const { return normalized_position().y; }
    void set_vertical_normalized_position(float y);
    /// Whether the vertical / horizontal scrollbar is showing.
    bool vertical_scrollbar_visible() const;
    bool horizontal_scrollbar_visible() const;
    /// Keeps the content within bounds and updates the scrollbars (run by every layout pass).
    void refresh();

    void handle_begin_drag(const PointerEvent& e) override;
    void handle_drag(const PointerEvent& e) override;
    void handle_scroll(Vec2 wheel) override;
    void remap(const CloneMap& map) override;
    std::uint32_t traits() const override { return kTraitScrollView; }

  private:
    Rect viewport_rect() const;
    void move_content(Vec2 delta);
    Vec2 last_position_{-1, -1};
};

/// A scrollbar: a handle whose length and place show the visible share of the content.
class Scrollbar : public CopyableComponent<Scrollbar> {
  public:
    /// The moving handle object.
    Object* handle = nullptr;
    bool vertical = true;
    /// Position 0..1 (vertical: 1 = top) and visible share 0..1.
    float value = 1;
    float size = 1;

    /// Places the handle for value and size.
    void apply();
    void remap(const CloneMap& map) override;
};

} // namespace nubio
