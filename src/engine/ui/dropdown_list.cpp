#include "engine/ui/dropdown_list.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <algorithm>
#include <string>

namespace nubio {

namespace {
// The frame around the list: a soft shadow below it and a thin border, as desktop lists have.
const Color kBorder = Color::rgb255(128, 146, 170);
const Color kShadowNear{0, 0, 0, 0.18f};
const Color kShadowFar{0, 0, 0, 0.08f};
const Color kTrack = Color::rgb255(232, 237, 244);
const Color kThumb = Color::rgb255(120, 138, 162);

// A rectangle of the full-screen blocker (canvas units, y upwards) by its top-left corner.
RectTransform from_top_left(float x, float top, float w, float h) {
    RectTransform r;
    r.anchor_min = r.anchor_max = {0, 0};
    r.pivot = {0, 1};
    r.anchored_position = {x, top};
    r.size_delta = {w, h};
    return r;
}

Object* frame_layer(Object& parent, const std::string& name, const RectTransform& rect, Color color,
                    float radius) {
    Object* o = make_image(parent, name, rect, {}, color);
    auto* img = o->get<Image>();
    img->style = ImageStyle::Rounded;
    img->corner_radius = radius;
    img->raycast_target = false;
    return o;
}
} // namespace

DropdownListPlacement place_dropdown_list(Rect anchor, float wanted_height, Vec2 canvas, float margin,
                                          float min_height) {
    DropdownListPlacement p;
    p.width = std::min(anchor.w, canvas.x - 2 * margin);
    p.x = std::clamp(anchor.x, margin, canvas.x - margin - p.width);
    const float room = canvas.y - 2 * margin;
    const float wanted = std::min(wanted_height, room);
    const float below = std::clamp(anchor.y - margin, 0.f, room);
    const float above = std::clamp(canvas.y - margin - (anchor.y + anchor.h), 0.f, room);
    if (wanted <= below) {
        p.top = anchor.y;
        p.height = wanted;
    } else if (wanted <= above) {
        p.top = anchor.y + anchor.h + wanted;
        p.height = wanted;
        p.upward = true;
    } else if (std::max(below, above) >= std::min(wanted, min_height)) {
        p.upward = above > below;
        p.height = std::max(below, above);
        p.top = p.upward ? canvas.y - margin : anchor.y;
    } else {
        // No room on either side (the dropdown is at or past an edge): over it, in the window.
        p.height = wanted;
        p.top = std::clamp(anchor.y + anchor.h, margin + wanted, canvas.y - margin);
    }
    // A dropdown partly past the window's edge still gets its list wholly inside.
    p.top = std::clamp(p.top, margin + p.height, canvas.y - margin);
    p.scrolls = p.height + 0.5f < wanted_height;
    return p;
}

Object* DropdownList::open(Dropdown& dropdown) {
    Object& owner = *dropdown.object();
    // The list goes last on the screen's root, after every canvas, so that it is drawn and hit above all.
    Object* root = &owner;
    while (root->parent())
        root = root->parent();
    Object* blocker = make_image(*root, "Dropdown List", RectTransform::stretch(), {}, {0, 0, 0, 0.001f});
    blocker->add<Button>()->on_click.add([&dropdown] { dropdown.hide(); });
    Object* content = make_image(*blocker, "Content", from_top_left(0, 0, 1, 1), {}, kPanel);
    if (auto* img = content->get<Image>()) {
        img->style = ImageStyle::Rounded;
        img->corner_radius = 10;
    }
    content->add<RectClip>();
    auto* list = content->add<DropdownList>();
    list->dropdown_ = &owner;
    list->blocker_ = blocker;
    list->item_height_ = dropdown.item_height;

    const int n = static_cast<int>(dropdown.options().size());
    float widest = 0;
    for (int i = 0; i < n; ++i) {
        const bool chosen = i == dropdown.value();
        const std::string& option = dropdown.options()[static_cast<std::size_t>(i)];
        RectTransform ir;
        ir.anchor_min = {0, 1};
        ir.anchor_max = {1, 1};
        ir.pivot = {0.5f, 1};
        Object* item = make_button(*content, "Item " + std::to_string(i) + ": " + option, ir, option,
                                   chosen ? kOrange : kPanel, chosen ? Color{1, 1, 1, 1} : kDarkBlue);
        item->get<Button>()->on_click.add([&dropdown, i] {
            dropdown.hide();
            dropdown.set_value(i);
        });
        if (Object* label = item->find_child("Text"))
            if (auto* t = label->get<Text>())
                widest = std::max(widest, t->preferred_width());
        list->items_.push_back(item);
    }

    // As wide as the dropdown, or as the longest option needs (its label's margins, the row's, a
    // scrollbar's).
    const Vec2 s2 = owner.ui_placement().scale;
    const float s = s2.y > 0 ? s2.y : 1;
    const float wanted = (list->item_height_ * static_cast<float>(n) + 2 * kPadding) * s;
    const float few_rows = (list->item_height_ * static_cast<float>(std::min(n, 3)) + 2 * kPadding) * s;
    const Vec2 canvas = owner.engine().canvas_size();
    Rect anchor = owner.world_rect();
    const float label_room = (widest + 2 * 12 + 2 * kPadding + 8) * s;
    anchor.w = std::max(anchor.w, label_room);
    DropdownListPlacement at = place_dropdown_list(anchor, wanted, canvas, kWindowMargin, few_rows);
    if (at.scrolls) {
        anchor.w = std::max(anchor.w, label_room + (kScrollbarWidth + kPadding) * s);
        at = place_dropdown_list(anchor, wanted, canvas, kWindowMargin, few_rows);
    }
    content->rect() = from_top_left(at.x, at.top, at.width / s, at.height / s);
    content->transform().scale = {s, s, 1};
    list->visible_height_ = at.height / s;

    // The frame under the rows: shadows and border, drawn before the content.
    Object* layers[] = {
        frame_layer(*blocker, "Shadow", from_top_left(at.x - 2, at.top - 4, at.width + 8, at.height + 10),
                    kShadowFar, 16),
        frame_layer(*blocker, "Shadow Near", from_top_left(at.x, at.top - 2, at.width + 3, at.height + 4),
                    kShadowNear, 13),
        frame_layer(*blocker, "Border", from_top_left(at.x - 2, at.top + 2, at.width + 4, at.height + 4),
                    kBorder, 12)};
    for (int i = 0; i < 3; ++i)
        layers[i]->set_sibling_index(i);

    if (list->scrolls()) {
        RectTransform sr;
        sr.anchor_min = {1, 0};
        sr.anchor_max = {1, 1};
        sr.pivot = {1, 0.5f};
        sr.anchored_position = {-kPadding, 0};
        sr.size_delta = {kScrollbarWidth, -2 * kPadding};
        list->scrollbar_ = make_image(*content, "Scrollbar", sr, {}, kTrack);
        auto* track = list->scrollbar_->get<Image>();
        track->style = ImageStyle::Rounded;
        track->corner_radius = kScrollbarWidth / 2;
        list->handle_ =
            frame_layer(*list->scrollbar_, "Handle", RectTransform::stretch(), kThumb, kScrollbarWidth / 2);
        list->scrollbar_->add<Scrollbar>()->handle = list->handle_;
    }
    // The chosen row in view, in the middle of the list where it can be.
    const float inner = list->visible_height_ - 2 * kPadding;
    list->offset_ = std::clamp(list->item_height_ * static_cast<float>(dropdown.value()) -
                                   (inner - list->item_height_) / 2,
                               0.f, list->max_offset());
    list->arrange();
    return blocker;
}

float DropdownList::scale() const {
    const float s = object()->transform().scale.y;
    return s > 0 ? s : 1;
}

float DropdownList::max_offset() const {
    const float all = item_height_ * static_cast<float>(items_.size()) + 2 * kPadding;
    return std::max(0.f, all - visible_height_);
}

void DropdownList::set_offset(float offset) {
    const float o = std::clamp(offset, 0.f, max_offset());
    if (o == offset_)
        return;
    offset_ = o;
    arrange();
}

void DropdownList::arrange() {
    const float room_for_bar = scrollbar_ ? kScrollbarWidth + kPadding : 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        RectTransform& r = items_[i]->rect();
        r.anchored_position = {-room_for_bar / 2, -kPadding - item_height_ * static_cast<float>(i) + offset_};
        r.size_delta = {-2 * kPadding - room_for_bar, item_height_};
    }
    if (scrollbar_)
        if (auto* bar = scrollbar_->get<Scrollbar>()) {
            const float all = item_height_ * static_cast<float>(items_.size()) + 2 * kPadding;
            bar->size = std::clamp(visible_height_ / all, 0.1f, 1.f);
            bar->value = max_offset() > 0 ? 1 - offset_ / max_offset() : 1;
            bar->apply();
        }
}

bool DropdownList::on_scrollbar(Vec2 p) const {
    if (!scrollbar_ || !scrollbar_->active_in_hierarchy())
        return false;
    Rect r = scrollbar_->world_rect();
    // A little wider than drawn: a thin bar is hard to hit.
    r.x -= kPadding;
    r.w += 2 * kPadding;
    return r.contains(p);
}

void DropdownList::update(double) {
    if (!dropdown_ || dropdown_->destroy_pending() || !dropdown_->active_in_hierarchy()) {
        // Its dropdown left the screen (a panel switched): nothing would close the list any more.
        if (dropdown_ && !dropdown_->destroy_pending())
            if (auto* d = dropdown_->get<Dropdown>())
                d->hide();
        return;
    }
    // Whatever a screen adds while the list is open goes under it.
    if (Object* parent = blocker_ ? blocker_->parent() : nullptr;
        parent && parent->child(parent->child_count() - 1) != blocker_)
        blocker_->set_as_last_sibling();
}

void DropdownList::handle_click(const PointerEvent& e) {
    // A press on the list's own margin does nothing; on the scrollbar's track it pages.
    if (!on_scrollbar(e.position) || !handle_)
        return;
    const Rect h = handle_->world_rect();
    const float page = visible_height_ - 2 * kPadding;
    if (e.position.y > h.y + h.h)
        set_offset(offset_ - page);
    else if (e.position.y < h.y)
        set_offset(offset_ + page);
}

void DropdownList::handle_begin_drag(const PointerEvent& e) {
    dragging_scrollbar_ = on_scrollbar(e.press_position);
}

void DropdownList::handle_drag(const PointerEvent& e) {
    const float dy = e.delta.y / scale();
    if (!dragging_scrollbar_) {
        // The rows follow the finger.
        set_offset(offset_ + dy);
        return;
    }
    // The handle follows the finger: its travel along the track spans every offset.
    const float track = scrollbar_ ? scrollbar_->world_rect().h / scale() : 0;
    const float all = item_height_ * static_cast<float>(items_.size()) + 2 * kPadding;
    const float travel = track * (1 - std::clamp(visible_height_ / all, 0.1f, 1.f));
    if (travel > 0)
        set_offset(offset_ - dy * max_offset() / travel);
}

void DropdownList::handle_end_drag(const PointerEvent&) {
    dragging_scrollbar_ = false;
}

void DropdownList::handle_scroll(Vec2 wheel) {
    // A wheel step up shows the rows above, one row a step.
    set_offset(offset_ - wheel.y * item_height_);
}

} // namespace nubio
