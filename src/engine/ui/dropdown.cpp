/*
 * Keeps text options with one chosen index and mirrors the chosen text into caption_text. Both
 * setters go through set(), which clamps the index, and a click toggles between show() and hide().
 * An open list is held in list_ and registered as the event system's open popup, so closing it has
 * to clear both.
 */
#include "engine/ui/dropdown.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown_list.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace nubio {

void Dropdown::set_options(std::vector<std::string> options) {
    options_ = std::move(options);
    // Value 4 with three options left becomes 2; without options both bounds are 0.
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
        // An unchanged index fires no event, but the caption is still written again.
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
    list_ = DropdownList::open(*this);
    engine().events().set_open_popup(list_, [this] { hide(); });
}

void Dropdown::hide() {
    if (!list_)
        return;
    // Withdraws only its own list, so a popup registered since then stays.
    if (engine().events().open_popup() == list_)
        engine().events().set_open_popup(nullptr, {});
    engine().destroy(list_);
    list_ = nullptr;
}

void Dropdown::on_destroy() {
    if (list_ && engine().events().open_popup() == list_)
        engine().events().set_open_popup(nullptr, {});
    // A list already being destroyed is not destroyed a second time.
    if (list_ && !list_->destroy_pending())
        engine().destroy(list_);
    list_ = nullptr;
}

void Dropdown::remap(const CloneMap& map) {
    caption_text = map.object(caption_text);
    // The open list stays with the dropdown that was copied; the copy starts closed.
    list_ = nullptr;
}

} // namespace nubio
