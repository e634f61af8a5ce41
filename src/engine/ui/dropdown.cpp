#include "engine/ui/dropdown.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace nubio {

void Dropdown::set_options(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refresh_shown_value();
}

void Dropdown::clear_options() {
    options_.clear();
    value_ = 0;
    refresh_shown_value();
}

void Dropdown::set_value(int index) {
    set(index, true);
}

void Dropdown::set_value_without_notify(int index) {
    set(index, false);
}

void Dropdown::set(int index, bool notify) {
    int v = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (v == value_) {
        refresh_shown_value();
        return;
    }
    value_ = v;
    refresh_shown_value();
    if (notify)
        on_value_changed.invoke(value_);
}

std::string Dropdown::caption() const {
    if (value_ < 0 || value_ >= static_cast<int>(options_.size()))
        return {};
    return options_[value_];
}

void Dropdown::refresh_shown_value() {
    if (!caption_text)
        return;
    if (auto* t = caption_text->get<Text>())
        t->text = caption();
}

void Dropdown::start() {
    refresh_shown_value();
}

void Dropdown::handle_click(const PointerEvent& e) {
    if (!is_interactable())
        return;
    if (expanded())
        hide();
    else
        show();
}

void Dropdown::show() {
    if (list_ || !object()->is_ui())
        return;
    // The list goes last on the top-most UI ancestor so that it is drawn and hit above everything.
    Object* canvas = object();
    while (canvas->parent() && canvas->parent()->is_ui())
        canvas = canvas->parent();
    Object* blocker = make_image(*canvas, "Dropdown List", RectTransform::stretch(), {}, {0, 0, 0, 0.001f});
    list_ = blocker;
    blocker->add<Button>()->on_click.add([this] { hide(); });

    Rect me = object()->world_rect();
    Rect cv = canvas->world_rect();
    float scale_y = canvas->ui_placement().scale.y == 0 ? 1 : canvas->ui_placement().scale.y;
    float w = me.w / scale_y;
    float h = item_height * static_cast<float>(options_.size()) + 8;
    // Below the dropdown when it fits, else above it.
    float top = (me.y - cv.y) / scale_y;
    float y = top - h >= 0 ? top : (me.y + me.h - cv.y) / scale_y + h;
    RectTransform r;
    r.anchor_min = r.anchor_max = {0, 0};
    r.pivot = {0, 1};
    r.anchored_position = {(me.x - cv.x) / scale_y, y};
    r.size_delta = {w, h};
    Object* content = make_image(*blocker, "Content", r, {}, kPanel);
    if (auto* img = content->get<Image>()) {
        img->style = ImageStyle::Rounded;
        img->corner_radius = 10;
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        RectTransform ir;
        ir.anchor_min = {0, 1};
        ir.anchor_max = {1, 1};
        ir.pivot = {0.5f, 1};
        ir.anchored_position = {0, -4 - item_height * static_cast<float>(i)};
        ir.size_delta = {-8, item_height};
        bool chosen = static_cast<int>(i) == value_;
        std::string name = "Item " + std::to_string(i) + ": " + options_[i];
        Object* item = make_button(*content, name, ir, options_[i], chosen ? kOrange : kPanel,
                                   chosen ? Color{1, 1, 1, 1} : kDarkBlue);
        int index = static_cast<int>(i);
        item->get<Button>()->on_click.add([this, index] {
            hide();
            set_value(index);
        });
    }
}

void Dropdown::hide() {
    if (!list_)
        return;
    engine().destroy(list_);
    list_ = nullptr;
}

void Dropdown::on_destroy() {
    if (list_ && !list_->destroy_pending())
        engine().destroy(list_);
    list_ = nullptr;
}

void Dropdown::remap(const CloneMap& map) {
    caption_text = map.object(caption_text);
    list_ = nullptr;
}

} // namespace nubio
