/*
 * Positions the active UI children of an object by writing their anchors, size and position, then
 * optionally resizes the object around them. Each arrange() gathers the children, walks them in
 * order while adding up the space used, and ends with fit(). The vertical and horizontal layouts
 * read child sizes as they stand, so a nested layout that fits itself must be arranged before the
 * one that holds it.
 */
#include "engine/ui/layout_group.h"

#include "engine/engine.h"
#include "engine/object.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {
std::vector<Object*> laid_out_children(Object& o) {
    std::vector<Object*> out;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (Object* c = o.child(i); c->active_self() && c->is_ui())
            out.push_back(c);
    return out;
}

Vec2 parent_size(Object& o) {
    if (o.parent() && o.parent()->is_ui())
        return o.parent()->rect_size();
    return o.engine().canvas_size();
}
} // namespace

// The anchors already give a share of the parent's size, so size_delta holds only the rest: for a
// wanted width of 300 in a parent of 400, full stretch gives -100 and anchors that coincide give
// 300.
void LayoutGroup::fit(Object& o, bool fit_w, bool fit_h, Vec2 wanted, float tolerance) {
    if (!fit_w && !fit_h)
        return;
    Vec2 ps = parent_size(o);
    RectTransform& r = o.rect();
    auto set = [tolerance](float& delta, float to) {
        if (tolerance <= 0 || std::abs(delta - to) > tolerance)
            delta = to;
    };
    if (fit_w)
        set(r.size_delta.x, wanted.x - (r.anchor_max.x - r.anchor_min.x) * ps.x);
    if (fit_h)
        set(r.size_delta.y, wanted.y - (r.anchor_max.y - r.anchor_min.y) * ps.y);
}

void LayoutGroup::place_top_left(Object& child, float x, float y, float w, float h) {
    RectTransform& r = child.rect();
    r.anchor_min = r.anchor_max = {0, 1};
    r.size_delta = {w, h};
    // The position is that of the pivot, with y upwards from the parent's top edge: x 10, y 20,
    // size 100 x 50 and a centred pivot give (60, -45).
    r.anchored_position = {x + r.pivot.x * w, -(y + (1 - r.pivot.y) * h)};
}

int LayoutGroup::grid_column_count(int columns, float width, const Padding& padding, float cell_w,
                                   float gap) {
    if (columns > 0)
        return columns;
    float inner = width - padding.left - padding.right;
    // n cells need only n - 1 gaps, hence the extra gap: inner width 320, cells of 100 and gap 10
    // give 330 / 110 = 3. The small addend keeps rounding from losing a column that fits exactly.
    int n = static_cast<int>(std::floor((inner + gap + 0.001f) / (cell_w + gap)));
    return std::max(1, n);
}

int GridLayout::column_count() const {
    return grid_column_count(columns, object()->rect_size().x, padding, cell_size.x, spacing.x);
}

void GridLayout::arrange() {
    Object& o = *object();
    auto kids = laid_out_children(o);
    int cols = column_count();
    // Rounds up, so 7 children in 3 columns take 3 rows.
    int rows = kids.empty() ? 0 : static_cast<int>((kids.size() + cols - 1) / cols);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        int r = static_cast<int>(i) / cols;
        int c = static_cast<int>(i) % cols;
        place_top_left(*kids[i], padding.left + c * (cell_size.x + spacing.x),
                       padding.top + r * (cell_size.y + spacing.y), cell_size.x, cell_size.y);
    }
    // A grid with fewer children than columns is fitted to the cells in use, not to the empty
    // ones.
    int used_cols = std::min<int>(cols, static_cast<int>(kids.size()));
    Vec2 wanted{padding.left + padding.right + used_cols * cell_size.x +
                    std::max(0, used_cols - 1) * spacing.x,
                padding.top + padding.bottom + rows * cell_size.y + std::max(0, rows - 1) * spacing.y};
    fit(o, fit_width, fit_height, wanted);
}

void VerticalLayout::arrange() {
    Object& o = *object();
    auto kids = laid_out_children(o);
    float width = o.rect_size().x;
    float y = padding.top;
    float widest = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Object& k = *kids[i];
        // Read before the anchors change below, since the height of a child stretched vertically
        // depends on them.
        Vec2 size = k.rect_size();
        RectTransform& r = k.rect();
        if (control_child_width) {
            r.anchor_min = {0, 1};
            r.anchor_max = {1, 1};
            r.size_delta = {-(padding.left + padding.right), size.y};
            // Offsets the stretched child by its pivot's share of the padding: left 10, right 30
            // and pivot 0.5 give -10, which with a size_delta of -40 puts its left edge at 10.
            r.anchored_position = {padding.left - r.pivot.x * (padding.left + padding.right),
                                   -(y + (1 - r.pivot.y) * size.y)};
            widest = std::max(widest, width - padding.left - padding.right);
        } else {
            place_top_left(k, padding.left, y, size.x, size.y);
            widest = std::max(widest, size.x);
        }
        y += size.y + (i + 1 < kids.size() ? spacing : 0);
    }
    fit(o, fit_width, fit_height, {padding.left + padding.right + widest, y + padding.bottom});
}

void HorizontalLayout::arrange() {
    Object& o = *object();
    auto kids = laid_out_children(o);
    float height = o.rect_size().y;
    float x = padding.left;
    float tallest = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Object& k = *kids[i];
        Vec2 size = k.rect_size();
        if (control_child_height) {
            // A computed height, not stretched anchors, so the children follow a later change of
            // height only at the next arrange().
            size.y = height - padding.top - padding.bottom;
        }
        place_top_left(k, x, padding.top, size.x, size.y);
        tallest = std::max(tallest, size.y);
        if (i + 1 < kids.size()) {
            // The gap is read from the next child, so a LayoutSpacing on the first one has no
            // effect.
            const auto* gap = kids[i + 1]->get<LayoutSpacing>();
            x += size.x + (gap ? gap->before : spacing);
        } else {
            x += size.x;
        }
    }
    fit(o, fit_width, fit_height, {x + padding.right, padding.top + padding.bottom + tallest});
}

} // namespace nubio
