/*
 * Builds interface trees through chained calls. Each widget method creates an object under parent_
 * with the matching make function and hands it to made, which stores it in last_; children, with
 * and active then act on that object. The order of the chain therefore matters: they apply to the
 * latest widget made by this builder.
 */
#include "engine/ui/ui_builder.h"

#include "engine/object.h"
#include "engine/ui/scroll_view.h"

namespace nubio {

UiBuilder& UiBuilder::panel(std::string name, const RectTransform& rect) {
    return made(make_panel(parent_, std::move(name), rect));
}

UiBuilder& UiBuilder::image(std::string name, const RectTransform& rect, const std::string& sprite,
                            Color color) {
    return made(make_image(parent_, std::move(name), rect, sprite, color));
}

UiBuilder& UiBuilder::text(std::string name, const RectTransform& rect, const std::string& text,
                           float font_size, TextAlign align, Color color) {
    return made(make_text(parent_, std::move(name), rect, text, font_size, align, color));
}

UiBuilder& UiBuilder::button(std::string name, const RectTransform& rect, const std::string& label,
                             Color color, Color label_color) {
    return made(make_button(parent_, std::move(name), rect, label, color, label_color));
}

UiBuilder& UiBuilder::toggle(std::string name, const RectTransform& rect, const std::string& label,
                             bool is_on) {
    return made(make_toggle(parent_, std::move(name), rect, label, is_on));
}

UiBuilder& UiBuilder::dropdown(std::string name, const RectTransform& rect,
                               const std::vector<std::string>& options, int value) {
    return made(make_dropdown(parent_, std::move(name), rect, options, value));
}

UiBuilder& UiBuilder::input(std::string name, const RectTransform& rect, const std::string& placeholder,
                            ContentType type) {
    return made(make_input_field(parent_, std::move(name), rect, placeholder, type));
}

UiBuilder& UiBuilder::scroll(std::string name, const RectTransform& rect, const std::string& layout) {
    return made(make_scroll_view(parent_, std::move(name), rect, layout));
}

UiBuilder& UiBuilder::children(const std::function<void(UiBuilder&)>& fill) {
    // Before the first widget there is nothing to fill, so the callback is not run.
    if (!last_)
        return *this;
    // Children of a scroll view must go under its content to move with it; if no content is found,
    // they go under the object itself.
    Object* target = last_->get<ScrollView>() ? scroll_content(*last_) : nullptr;
    // The nested builder has its own last_, so after the callback this chain still refers to the
    // container, and a following with or active changes that, not the last child.
    UiBuilder inner(target ? *target : *last_);
    fill(inner);
    return *this;
}

UiBuilder& UiBuilder::with(const std::function<void(Object&)>& change) {
    // Does nothing before the first widget, so change can rely on getting a real object.
    if (last_)
        change(*last_);
    return *this;
}

UiBuilder& UiBuilder::active(bool on) {
    if (last_)
        last_->set_active(on);
    return *this;
}

} // namespace nubio
