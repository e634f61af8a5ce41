/*
 * Scrolls content by moving its rectangle relative to the viewport and showing the result on the
 * scrollbars. Drags, wheel steps and set_normalized_position share one path: move_content shifts
 * the content, refresh clamps it and updates the bars, and on_value_changed fires if the
 * normalized position differs from before. Rectangles are compared in world space with y growing
 * upwards, so y + h is a top edge. The position is worked out from the two rectangles on each
 * call, so it also follows changes of size.
 */
#include "engine/ui/scroll_view.h"

#include "engine/object.h"

#include <algorithm>

namespace nubio {

Rect ScrollView::viewport_rect() const {
    return viewport ? viewport->world_rect() : object()->world_rect();
}

void ScrollView::move_content(Vec2 delta) {
    if (!content)
        return;
    // The delta is in world units but anchored_position is in the parent's units, so it is divided
    // by the parent's scale: 30 under a scale of 0.5 becomes 60. A zero scale takes the delta as
    // it is, to avoid dividing by zero.
    Vec2 s{1, 1};
    if (content->parent() && content->parent()->is_ui())
        s = content->parent()->ui_placement().scale;
    content->rect().anchored_position +=
        Vec2{s.x == 0 ? delta.x : delta.x / s.x, s.y == 0 ? delta.y : delta.y / s.y};
}

Vec2 ScrollView::normalized_position() const {
    if (!content)
        return {0, 1};
    Rect vp = viewport_rect();
    Rect ct = content->world_rect();
    Vec2 out{0, 1};
    float range_y = ct.h - vp.h;
    // Content that does not exceed the viewport keeps the default of 1 (top), which also avoids
    // dividing by a range near zero. With a viewport from 0 to 100 and content from -150 to 150,
    // the top is 50 past a range of 200, giving 0.75.
    if (range_y > 0.001f)
        out.y = std::clamp(1 - ((ct.y + ct.h) - (vp.y + vp.h)) / range_y, 0.f, 1.f);
    float range_x = ct.w - vp.w;
    if (range_x > 0.001f)
        out.x = std::clamp((vp.x - ct.x) / range_x, 0.f, 1.f);
    return out;
}

void ScrollView::set_normalized_position(Vec2 p) {
    if (!content)
        return;
    Rect vp = viewport_rect();
    Rect ct = content->world_rect();
    Vec2 before = normalized_position();
    Vec2 d{0, 0};
    if (vertical && ct.h > vp.h) {
        float offset = (1 - std::clamp(p.y, 0.f, 1.f)) * (ct.h - vp.h); // how far the top is scrolled away
        // Inverse of normalized_position: for 0.75, content 300 high and a viewport 100 high,
        // offset is 50, so the content's top goes 50 above the viewport's top.
        d.y = (vp.y + vp.h + offset) - (ct.y + ct.h);
    }
    if (horizontal && ct.w > vp.w) {
        float offset = std::clamp(p.x, 0.f, 1.f) * (ct.w - vp.w);
        d.x = (vp.x - offset) - ct.x;
    }
    move_content(d);
    refresh();
    if (!(normalized_position() == before))
        on_value_changed.invoke(normalized_position());
}

void ScrollView::set_vertical_normalized_position(float y) {
    set_normalized_position({normalized_position().x, y});
}

bool ScrollView::vertical_scrollbar_visible() const {
    return vertical_scrollbar && vertical_scrollbar->active_in_hierarchy();
}

bool ScrollView::horizontal_scrollbar_visible() const {
    return horizontal_scrollbar && horizontal_scrollbar->active_in_hierarchy();
}

void ScrollView::refresh() {
    if (!content)
        return;
    Rect vp = viewport_rect();
    Rect ct = content->world_rect();
    Vec2 d{0, 0};
    float top_gap = (vp.y + vp.h) - (ct.y + ct.h); // > 0: content top below the viewport top
    // Content that fits is pinned to the top whatever the sign of the gap; taller content is
    // corrected only when it leaves a gap at one edge.
    if (ct.h <= vp.h || top_gap > 0)
        d.y = top_gap;
    else if (ct.y > vp.y)
        d.y = vp.y - ct.y; // content bottom above the viewport bottom
    float left_gap = ct.x - vp.x;
    if (ct.w <= vp.w || left_gap > 0)
        d.x = -left_gap;
    else if (ct.x + ct.w < vp.x + vp.w)
        d.x = (vp.x + vp.w) - (ct.x + ct.w);
    // A disabled axis gets no correction, so content stays where it was placed on it.
    if (!vertical)
        d.y = 0;
    if (!horizontal)
        d.x = 0;
    if (d.x != 0 || d.y != 0) {
        move_content(d);
        ct = content->world_rect();
    }
    if (vertical_scrollbar) {
        // The margin of half a unit keeps rounding from showing a bar: content of 100.4 in a
        // viewport of 100 needs none.
        bool need = ct.h > vp.h + 0.5f;
        vertical_scrollbar->set_active(need);
        if (auto* sb = vertical_scrollbar->get<Scrollbar>()) {
            // The lower bound keeps the handle visible for very long content: 100 / 4000 is 0.025,
            // raised to 0.05.
            sb->size = need ? std::clamp(vp.h / ct.h, 0.05f, 1.f) : 1;
            sb->value = normalized_position().y;
            sb->apply();
        }
    }
    if (horizontal_scrollbar) {
        bool need = ct.w > vp.w + 0.5f;
        horizontal_scrollbar->set_active(need);
        if (auto* sb = horizontal_scrollbar->get<Scrollbar>()) {
            sb->size = need ? std::clamp(vp.w / ct.w, 0.05f, 1.f) : 1;
            sb->value = normalized_position().x;
            sb->apply();
        }
    }
}

void ScrollView::handle_begin_drag(const PointerEvent& e) {}

void ScrollView::handle_drag(const PointerEvent& e) {
    Vec2 before = normalized_position();
    move_content({horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0});
    refresh();
    // A drag against an edge is undone by refresh, so the position is unchanged and no event
    // fires.
    if (!(normalized_position() == before))
        on_value_changed.invoke(normalized_position());
}

void ScrollView::handle_scroll(Vec2 wheel) {
    Vec2 before = normalized_position();
    // A wheel step up shows what lies above: the content moves down.
    move_content(
        {horizontal ? -wheel.x * scroll_sensitivity : 0, vertical ? -wheel.y * scroll_sensitivity : 0});
    refresh();
    if (!(normalized_position() == before))
        on_value_changed.invoke(normalized_position());
}

void ScrollView::remap(const CloneMap& map) {
    viewport = map.object(viewport);
    content = map.object(content);
    vertical_scrollbar = map.object(vertical_scrollbar);
    horizontal_scrollbar = map.object(horizontal_scrollbar);
}

void Scrollbar::apply() {
    if (!handle)
        return;
    RectTransform& r = handle->rect();
    float s = std::clamp(size, 0.f, 1.f);
    float v = std::clamp(value, 0.f, 1.f);
    // With no extra size or offset the handle fills exactly the span between its anchors. A size
    // of 0.25 leaves 0.75 to travel, so value 1 gives 0.75 to 1 and value 0 gives 0 to 0.25.
    r.size_delta = {0, 0};
    r.anchored_position = {0, 0};
    if (vertical) {
        float lo = (1 - s) * v;
        r.anchor_min = {0, lo};
        r.anchor_max = {1, lo + s};
    } else {
        float lo = (1 - s) * v;
        r.anchor_min = {lo, 0};
        r.anchor_max = {lo + s, 1};
    }
}

void Scrollbar::remap(const CloneMap& map) {
    handle = map.object(handle);
}

} // namespace nubio
