/*
 * Builds small trees of UI objects in code. A builder creates a child of the given parent, places
 * it, adds the components the widget needs and returns the root of the new tree. The simple
 * builders supply the parts of the larger ones, and inset gives the margins of inner pieces.
 * Compound widgets then hand pointers to their children to the controlling component, so code that
 * removes such a child must mind that link.
 */
#include "engine/ui/widgets.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace nubio {

namespace {
Object* child_with_rect(Object& parent, std::string name, const RectTransform& rect) {
    Object* o = parent.create_child(std::move(name));
    o->rect() = rect;
    return o;
}

} // namespace

// The anchors stretch with the parent, so size_delta is minus the sum of the margins and the
// centre moves by half their difference. y points up, so a larger bottom margin raises the centre.
// For example, inset(8, 30, 8, 8) in a parent 200 wide gives a width of 162 centred 11 left of the
// middle, from 8 to 170.
RectTransform inset(float left, float right, float top, float bottom) {
    RectTransform r = RectTransform::stretch();
    r.size_delta = {-(left + right), -(top + bottom)};
    r.anchored_position = {(left - right) / 2, (bottom - top) / 2};
    return r;
}

Object* make_panel(Object& parent, std::string name, const RectTransform& rect) {
    return child_with_rect(parent, std::move(name), rect);
}

Object* make_image(Object& parent, std::string name, const RectTransform& rect, const std::string& sprite,
                   Color color) {
    Object* o = child_with_rect(parent, std::move(name), rect);
    auto* img = o->add<Image>();
    img->sprite = sprite;
    img->color = color;
    return o;
}

Object* make_text(Object& parent, std::string name, const RectTransform& rect, const std::string& text,
                  float font_size, TextAlign align, Color color) {
    Object* o = child_with_rect(parent, std::move(name), rect);
    auto* t = o->add<Text>();
    t->text = text;
    t->font_size = font_size;
    t->alignment = align;
    t->color = color;
    return o;
}

Object* make_button(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
                    Color color, Color label_color) {
    Object* o = make_image(parent, std::move(name), rect, {}, color);
    auto* img = o->get<Image>();
    img->style = ImageStyle::Rounded;
    img->corner_radius = 18;
    o->add<Button>();
    Object* t = make_text(*o, "Text", inset(12, 12, 4, 4), label, 30, TextAlign::Center, label_color);
    // The label lets the pointer through, so a press lands on the button's own Image.
    t->get<Text>()->raycast_target = false;
    t->get<Text>()->bold = true;
    return o;
}

Object* make_toggle(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
                    bool is_on) {
    Object* o = child_with_rect(parent, std::move(name), rect);
    auto* toggle = o->add<Toggle>();
    // A 48-unit square against the left edge. Anchor and pivot both sit at mid-height, so it stays
    // centred whatever the widget's height.
    RectTransform box;
    box.anchor_min = {0, 0.5f};
    box.anchor_max = {0, 0.5f};
    box.pivot = {0, 0.5f};
    box.anchored_position = {0, 0};
    box.size_delta = {48, 48};
    Object* bg = make_image(*o, "Background", box, {}, kField);
    bg->get<Image>()->style = ImageStyle::Rounded;
    bg->get<Image>()->corner_radius = 10;
    Object* frame = make_image(*bg, "Checkmark", inset(8, 8, 8, 8), {}, kOrange);
    frame->get<Image>()->style = ImageStyle::Rounded;
    frame->get<Image>()->corner_radius = 6;
    frame->get<Image>()->raycast_target = false;
    toggle->graphic = frame;
    RectTransform lr = RectTransform::stretch();
    // The label starts 64 units in, past the 48-unit box and a gap of 16, and ends at the right
    // edge: 64 narrower, shifted right by half of that.
    lr.size_delta = {-64, 0};
    lr.anchored_position = {32, 0};
    Object* text = make_text(*o, "Label", lr, label, 30, TextAlign::Left, kDarkBlue);
    (void)text;
    // The starting state raises no change notice, and the mark is then switched by hand to agree
    // with it.
    toggle->set_is_on_without_notify(is_on);
    frame->set_active(is_on);
    return o;
}

Object* make_dropdown(Object& parent, std::string name, const RectTransform& rect,
                      const std::vector<std::string>& options, int value) {
    Object* o = make_image(parent, std::move(name), rect, {}, kField);
    o->get<Image>()->style = ImageStyle::Rounded;
    o->get<Image>()->corner_radius = 14;
    auto* dd = o->add<Dropdown>();
    // The right margin of 64 clears the arrow, which lies 16 to 52 units in from the right edge.
    Object* label = make_text(*o, "Label", inset(20, 64, 4, 4), "", 30, TextAlign::Left, kDarkBlue);
    label->get<Text>()->raycast_target = false;
    RectTransform ar;
    ar.anchor_min = ar.anchor_max = {1, 0.5f};
    ar.pivot = {1, 0.5f};
    ar.anchored_position = {-16, 0};
    ar.size_delta = {36, 36};
    Object* arrow = make_text(*o, "Arrow", ar, "\xE2\x96\xBC", 26, TextAlign::Center, kOrange);
    arrow->get<Text>()->raycast_target = false;
    // The caption is connected before the options and value are set, and the options go in before
    // the value that picks among them.
    dd->caption_text = label;
    dd->set_options(options);
    dd->set_value_without_notify(value);
    return o;
}

Object* make_input_field(Object& parent, std::string name, const RectTransform& rect,
                         const std::string& placeholder, ContentType type) {
    Object* o = make_image(parent, std::move(name), rect, {}, kField);
    o->get<Image>()->style = ImageStyle::Rounded;
    o->get<Image>()->corner_radius = 14;
    auto* field = o->add<InputField>();
    field->content_type = type;
    // Prompt and typed text share margins, size and alignment, so typing appears just where the
    // prompt stood.
    Object* ph = make_text(*o, "Placeholder", inset(20, 20, 4, 4), placeholder, 30, TextAlign::Left,
                           Color::rgb255(130, 140, 155));
    ph->get<Text>()->italic = true;
    ph->get<Text>()->raycast_target = false;
    Object* tx = make_text(*o, "Text", inset(20, 20, 4, 4), "", 30, TextAlign::Left, kDarkBlue);
    tx->get<Text>()->raycast_target = false;
    // Typed markup shows as plain characters instead of styling the text.
    tx->get<Text>()->rich_text = false;
    field->placeholder = ph;
    field->text_component = tx;
    return o;
}

// A layout name other than grid or vertical adds no layout group, and the content then keeps a
// height of 0 until the caller sizes it.
Object* make_scroll_view(Object& parent, std::string name, const RectTransform& rect,
                         const std::string& layout) {
    Object* o = make_image(parent, std::move(name), rect, {}, Color::rgb255(246, 248, 251));
    o->get<Image>()->style = ImageStyle::Rounded;
    o->get<Image>()->corner_radius = 16;
    auto* sv = o->add<ScrollView>();
    // The right margin of 30 leaves a strip for the bar, which lies 6 to 22 units in from the
    // edge. The fill has zero alpha, so the panel behind shows through.
    Object* viewport = make_image(*o, "Viewport", inset(8, 30, 8, 8), {}, {1, 1, 1, 0});
    viewport->add<RectClip>();
    // The content hangs from the viewport's top edge at full width. With the pivot on that edge,
    // added height extends downwards and the top stays put.
    RectTransform cr;
    cr.anchor_min = {0, 1};
    cr.anchor_max = {1, 1};
    cr.pivot = {0.5f, 1};
    cr.size_delta = {0, 0};
    Object* content = make_panel(*viewport, "Content", cr);
    if (layout == "grid") {
        auto* g = content->add<GridLayout>();
        g->fit_height = true;
        g->cell_size = {200, 120};
        g->spacing = {12, 12};
        g->padding = {8, 8, 8, 8};
    } else if (layout == "vertical") {
        auto* v = content->add<VerticalLayout>();
        v->fit_height = true;
        v->spacing = 8;
        v->padding = {8, 8, 8, 8};
    }
    RectTransform br;
    br.anchor_min = {1, 0};
    br.anchor_max = {1, 1};
    br.pivot = {1, 0.5f};
    br.anchored_position = {-6, 0};
    br.size_delta = {16, -16};
    Object* bar = make_image(*o, "Scrollbar Vertical", br, {}, Color::rgb255(220, 226, 234));
    bar->get<Image>()->style = ImageStyle::Rounded;
    bar->get<Image>()->corner_radius = 8;
    Object* handle = make_image(*bar, "Handle", RectTransform::stretch(), {}, kDarkBlue);
    handle->get<Image>()->style = ImageStyle::Rounded;
    handle->get<Image>()->corner_radius = 8;
    auto* sb = bar->add<Scrollbar>();
    sb->handle = handle;
    sv->viewport = viewport;
    sv->content = content;
    sv->vertical_scrollbar = bar;
    return o;
}

// Finds the object by the names make_scroll_view gives, so a renamed child there must be renamed
// here too.
Object* scroll_content(Object& scroll_view) {
    return scroll_view.find("Viewport/Content");
}

} // namespace nubio
