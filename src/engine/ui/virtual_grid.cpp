#include "engine/ui/virtual_grid.h"

#include "engine/object.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {

// The scroll view whose content this object is (its viewport's parent carries it), if any.
ScrollView* view_of(const Object& content) {
    for (const Object* o = content.parent(); o; o = o->parent())
        if (auto* v = o->get<ScrollView>(); v && v->content == &content)
            return v;
    return nullptr;
}

// Where a scroll view's viewport and its content lie, world units, and the world units per content unit
// (the canvas may scale both alike).
struct ViewFrame {
    Rect port;
    Rect content;
    float scale;
};

ViewFrame frame_of(const ScrollView& view, const Object& content) {
    const Object* port = view.viewport ? view.viewport : view.object();
    const Rect ct = content.world_rect();
    const float height = content.rect_size().y;
    return {port->world_rect(), ct, height > 0 ? ct.h / height : 1};
}

} // namespace

void VirtualGrid::set_count(int count) {
    count_ = std::max(0, count);
    stale_ = true;
}

int VirtualGrid::column_count() const {
    return grid_column_count(columns, object()->rect_size().x, padding, cell_size.x, spacing.x);
}

Object* VirtualGrid::cell_for(int index) const {
    for (const Cell& c : cells_)
        if (c.index == index && index >= 0)
            return c.object;
    return nullptr;
}

std::pair<int, int> VirtualGrid::rows_in_view(int rows) const {
    const Object& content = *object();
    const ScrollView* view = view_of(content);
    if (!view || rows == 0)
        return {0, rows};
    const auto [vp, ct, scale] = frame_of(*view, content);
    const float pitch = (cell_size.y + spacing.y) * scale;
    if (pitch <= 0)
        return {0, rows};
    // How far the content's top lies above the viewport's top, and where the first row starts below it.
    const float scrolled = (ct.y + ct.h) - (vp.y + vp.h) - padding.top * scale;
    int first = static_cast<int>(std::floor(scrolled / pitch)) - margin_rows;
    int last = static_cast<int>(std::ceil((scrolled + vp.h) / pitch)) + margin_rows;
    first = std::clamp(first, 0, rows);
    last = std::clamp(last, first, rows);
    return {first, last};
}

void VirtualGrid::scroll_to_reveal(int rows) {
    const int index = reveal_;
    reveal_ = -1;
    ScrollView* view = view_of(*object());
    if (!view || !view->vertical || rows == 0 || index < 0)
        return;
    const auto [vp, ct, scale] = frame_of(*view, *object());
    const int row = std::min(index / column_count(), rows - 1);
    const float top = ct.y + ct.h - (padding.top + row * (cell_size.y + spacing.y)) * scale;
    const float bottom = top - cell_size.y * scale;
    float move = 0; // > 0: the content goes up
    if (top > vp.y + vp.h)
        move = (vp.y + vp.h) - top;
    else if (bottom < vp.y)
        move = vp.y - bottom;
    const float range = ct.h - vp.h;
    if (move == 0 || range <= 0.001f)
        return;
    const float scrolled = (ct.y + ct.h) - (vp.y + vp.h) + move;
    view->set_vertical_normalized_position(1 - scrolled / range);
}

void VirtualGrid::arrange() {
    Object& o = *object();
    const int cols = column_count();
    const int total = count_ + (trailing ? 1 : 0);
    const int rows = (total + cols - 1) / cols;
    // The content is as tall as every row, kept or not, so the scroll view scrolls over all of them.
    fit(o, false, fit_height,
        {0, padding.top + padding.bottom + rows * cell_size.y + std::max(0, rows - 1) * spacing.y}, 0.001f);
    if (reveal_ >= 0)
        scroll_to_reveal(rows);
    auto [first_row, end_row] = rows_in_view(rows);
    const int first = first_row * cols, end = std::min(total, end_row * cols);
    const int end_items = std::min(count_, end);
    auto at_place = [&](Object& cell, int i) {
        cell.set_active(true);
        const int row = i / cols, col = i % cols;
        place_top_left(cell, padding.left + col * (cell_size.x + spacing.x),
                       padding.top + row * (cell_size.y + spacing.y), cell_size.x, cell_size.y);
    };
    // Cells whose item left the kept rows (or all, when the items changed) become free.
    for (Cell& c : cells_)
        if (c.index >= 0 && (stale_ || c.index < first || c.index >= end_items))
            c.index = -1;
    stale_ = false;
    std::vector<Cell*> by_index(std::size_t(std::max(0, end_items - first)), nullptr);
    for (Cell& c : cells_)
        if (c.index >= 0)
            by_index[std::size_t(c.index - first)] = &c;
    std::size_t next_free = 0;
    for (int i = first; i < end_items; ++i) {
        Cell*& slot = by_index[std::size_t(i - first)];
        if (!slot) {
            while (next_free < cells_.size() && cells_[next_free].index >= 0)
                ++next_free;
            if (next_free == cells_.size()) {
                Object* made = make ? make(o) : nullptr;
                if (!made)
                    break;
                cells_.push_back({made, -1});
                // The vector may have moved: point the slots again.
                for (Cell& c : cells_)
                    if (c.index >= 0)
                        by_index[std::size_t(c.index - first)] = &c;
            }
            Cell& c = cells_[next_free];
            c.index = i;
            slot = &c;
            if (bind)
                bind(*c.object, i);
        }
        at_place(*slot->object, i);
    }
    for (Cell& c : cells_)
        if (c.index < 0 && c.object->active_self()) {
            c.object->set_active(false);
            c.object->set_name(kFreeName);
        }
    const bool trailing_kept = trailing && count_ >= first && count_ < end;
    if (trailing_kept)
        at_place(*trailing, count_);
    else if (trailing)
        trailing->set_active(false);
    // Kept cells in item order among the content's children, so paths by child index read as the grid.
    int at = 0;
    for (int i = first; i < end_items; ++i)
        if (Cell* c = by_index[std::size_t(i - first)]) {
            if (c->object->sibling_index() != at)
                c->object->set_sibling_index(at);
            ++at;
        }
    kept_ = {first, first + at};
    if (trailing_kept && trailing->sibling_index() != at)
        trailing->set_sibling_index(at);
}

void VirtualGrid::remap(const CloneMap& map) {
    for (Cell& c : cells_)
        c.object = map.object(c.object);
    trailing = map.object(trailing);
}

} // namespace nubio
