#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "engine/utf8.h"

namespace nubio {

namespace {
std::u32string decode(const std::string& s) {
    return utf8_decode(s);
}

std::string encode(const std::u32string& s) {
    return utf8_encode(s);
}

bool is_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
bool is_digit(char32_t c) {
    return c >= '0' && c <= '9';
}
} // namespace

void InputField::set_text(std::string text) {
    set(std::move(text), true);
}

void InputField::set_text_without_notify(std::string text) {
    set(std::move(text), false);
}

void InputField::set(std::string text, bool notify) {
    auto cps = decode(text);
    if (character_limit > 0 && static_cast<int>(cps.size()) > character_limit)
        cps.resize(character_limit);
    std::string clean = encode(cps);
    if (caret_ > static_cast<int>(cps.size()) || !focused_)
        caret_ = static_cast<int>(cps.size());
    if (clean == text_) {
        refresh();
        return;
    }
    text_ = std::move(clean);
    refresh();
    if (notify)
        on_value_changed.invoke(text_);
}

std::string InputField::display_text() const {
    if (!password())
        return text_;
    return std::string(decode(text_).size(), '*');
}

bool InputField::accepts(char32_t c, int position) const {
    if (c < 0x20 && !(multi_line && c == '\n'))
        return false;
    switch (content_type) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::IntegerNumber:
        return is_digit(c) || (c == '-' && position == 0 && text_.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return is_digit(c) || (c == '-' && position == 0 && text_.find('-') == std::string::npos) ||
               ((c == '.' || c == ',') && text_.find_first_of(".,") == std::string::npos);
    case ContentType::Pin:
        return is_digit(c);
    case ContentType::Alphanumeric:
        return is_digit(c) || (c < 0x80 && is_letter(c));
    case ContentType::Name:
        return is_letter(c) || c == ' ' || c == '\'' || c == '-';
    case ContentType::EmailAddress:
        return c > 0x20 && c < 0x7f && c != '(' && c != ')' && c != '<' && c != '>' && c != ',' && c != ';' &&
               c != ':' && c != '\\' && c != '"' && c != '[' && c != ']';
    }
    return true;
}

void InputField::focus() {
    if (engine().events().selected() != object())
        engine().events().set_selected(object()); // calls handle_select
    else
        handle_select();
}

void InputField::unfocus() {
    if (engine().events().selected() == object())
        engine().events().set_selected(nullptr); // calls handle_deselect
    else
        handle_deselect();
}

void InputField::handle_click(const PointerEvent& e) {
    if (is_interactable() && !focused_)
        focus();
}

void InputField::handle_select() {
    if (!is_interactable() || focused_)
        return;
    focused_ = true;
    caret_ = static_cast<int>(decode(text_).size());
    engine().backend().set_text_input(true);
    refresh();
}

void InputField::handle_deselect() {
    if (!focused_)
        return;
    focused_ = false;
    engine().backend().set_text_input(false);
    refresh();
    on_end_edit.invoke(text_);
}

void InputField::handle_key(Key key) {
    if (!focused_)
        return;
    auto cps = decode(text_);
    int n = static_cast<int>(cps.size());
    caret_ = std::min(caret_, n);
    switch (key) {
    case Key::Backspace:
        if (read_only || caret_ == 0)
            return;
        cps.erase(caret_ - 1, 1);
        --caret_;
        break;
    case Key::Delete:
        if (read_only || caret_ >= n)
            return;
        cps.erase(caret_, 1);
        break;
    case Key::Left:
        caret_ = std::max(0, caret_ - 1);
        return;
    case Key::Right:
        caret_ = std::min(n, caret_ + 1);
        return;
    case Key::Home:
        caret_ = 0;
        return;
    case Key::End:
        caret_ = n;
        return;
    case Key::Return:
        if (multi_line) {
            handle_text("\n");
            return;
        }
        unfocus();
        return;
    default:
        return;
    }
    text_ = encode(cps);
    refresh();
    on_value_changed.invoke(text_);
}

void InputField::handle_text(const std::string& utf8) {
    if (!focused_ || read_only)
        return;
    auto cps = decode(text_);
    caret_ = std::min(caret_, static_cast<int>(cps.size()));
    bool changed = false;
    for (char32_t c : decode(utf8)) {
        if (character_limit > 0 && static_cast<int>(cps.size()) >= character_limit)
            break;
        if (!accepts(c, caret_))
            continue;
        // accepts() looks at text_ for sign and separator rules: keep it current.
        cps.insert(cps.begin() + caret_, c);
        ++caret_;
        text_ = encode(cps);
        changed = true;
    }
    if (!changed)
        return;
    refresh();
    on_value_changed.invoke(text_);
}

void InputField::refresh() {
    if (text_component)
        if (auto* t = text_component->get<Text>()) {
            t->text = display_text();
            t->rich_text = false;
        }
    if (placeholder)
        placeholder->set_active(text_.empty());
}

void InputField::start() {
    refresh();
}

void InputField::update(double dt) {}

void InputField::remap(const CloneMap& map) {
    text_component = map.object(text_component);
    placeholder = map.object(placeholder);
    focused_ = false;
}

} // namespace nubio
