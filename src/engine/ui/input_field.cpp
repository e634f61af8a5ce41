/*
 * Edits a line or block of text held as UTF-8 in text_, while the caret and the selection count
 * code points, so each edit decodes, changes and encodes again. Keys and typed text act only while
 * focused_ is set, which follows the event system's selection through handle_select() and
 * handle_deselect(). An edit updates text_ first, then refresh() pushes it to the shown objects
 * and the scroll, and listeners are told last. The selection runs between anchor_ and caret_, in
 * either order, and -1 in anchor_ means there is none.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/utf8.h"

#include <algorithm>

namespace nubio {

namespace {
std::u32string decode(const std::string& s) {
    return utf8_decode(s);
}

std::string encode(const std::u32string& s) {
    return utf8_encode(s);
}

// Everything from U+00C0 up counts as a letter, except the multiplication sign (U+00D7) and the
// division sign (U+00F7), so accented letters pass.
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

// Compares after cutting to the limit: with a limit of 3 and "abc" in the field, setting "abcd"
// changes nothing and fires no event. The view is refreshed even then.
void InputField::set(std::string text, bool notify) {
    auto cps = decode(text);
    if (character_limit > 0 && static_cast<int>(cps.size()) > character_limit)
        cps.resize(character_limit);
    std::string clean = encode(cps);
    // While the field is being edited, the caret stays where it was if the new text still reaches
    // that far; otherwise it goes to the end.
    if (caret_ > static_cast<int>(cps.size()) || !focused_)
        caret_ = static_cast<int>(cps.size());
    anchor_ = -1;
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
    // Counts code points, not bytes, so a two-byte accented letter gives one '*' and caret
    // positions hold for the mask too.
    return std::string(decode(text_).size(), '*');
}

// Judges c against text_ as it stands, so handle_text() first puts the text without the selection
// there. In a decimal field holding "3.5" another '.' or ',' is refused, and '-' passes only at
// position 0 when there is none yet.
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

// Selecting the object leads to handle_select(); when it is already selected that is called
// directly, and its guard ignores a field already in edit.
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
    anchor_ = -1;
    engine().backend().set_text_input(true);
    refresh();
}

void InputField::handle_deselect() {
    if (!focused_)
        return;
    // Cleared before on_end_edit fires, so listeners see the edit as over and a repeated call
    // stops at the guard above.
    focused_ = false;
    anchor_ = -1;
    engine().backend().set_text_input(false);
    refresh();
    on_end_edit.invoke(text_);
}

// On empty text both ends are 0, which has_selection() reports as no selection.
void InputField::select_all() {
    caret_ = static_cast<int>(decode(text_).size());
    anchor_ = 0;
}

std::pair<int, int> InputField::selection() const {
    if (!has_selection())
        return {caret_, caret_};
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

bool InputField::erase_selection(std::u32string& cps) {
    if (!has_selection())
        return false;
    auto [from, to] = selection();
    // The end is clamped first and the start to it, so the length erased is never negative even if
    // cps is shorter than the selection.
    to = std::min(to, static_cast<int>(cps.size()));
    from = std::min(from, to);
    cps.erase(from, to - from);
    caret_ = from;
    anchor_ = -1;
    return true;
}

// Edits break out of the switch to the shared store, refresh and notify at the bottom. Caret moves
// return early, and update() brings the scroll in line later.
void InputField::handle_key(Key key) {
    if (!focused_)
        return;
    auto cps = decode(text_);
    int n = static_cast<int>(cps.size());
    // Brings the caret back inside the text, since the erase calls below index with it.
    caret_ = std::min(caret_, n);
    if (anchor_ > n)
        anchor_ = -1;
    switch (key) {
    case Key::SelectAll:
        select_all();
        return;
    case Key::Backspace:
        if (read_only)
            return;
        if (!erase_selection(cps)) {
            if (caret_ == 0)
                return;
            // With "abc" and the caret at 2 this removes 'b' and leaves the caret at 1.
            cps.erase(caret_ - 1, 1);
            --caret_;
        }
        break;
    case Key::Delete:
        if (read_only)
            return;
        if (!erase_selection(cps)) {
            if (caret_ >= n)
                return;
            cps.erase(caret_, 1);
        }
        break;
    case Key::Left:
        // With a selection, the arrow only collapses it: from [1, 4) Left goes to 1 and Right to
        // 4.
        caret_ = has_selection() ? selection().first : std::max(0, caret_ - 1);
        anchor_ = -1;
        return;
    case Key::Right:
        caret_ = has_selection() ? selection().second : std::min(n, caret_ + 1);
        anchor_ = -1;
        return;
    case Key::Home:
        caret_ = 0;
        anchor_ = -1;
        return;
    case Key::End:
        caret_ = n;
        anchor_ = -1;
        return;
    case Key::Return:
        if (multi_line) {
            // Goes through handle_text() so that read_only, the limit and the replacing of a
            // selection apply to a line break as well.
            handle_text("\n");
            return;
        }
        // Ends the edit before the button is pressed, so on_end_edit listeners have run by the
        // time the click is handled.
        unfocus();
        // The form's last field: Return confirms the form, as on any desktop.
        if (submit && submit->active_in_hierarchy())
            if (auto* button = submit->get<Button>(); button && button->is_interactable())
                button->click();
        return;
    default:
        return;
    }
    text_ = encode(cps);
    refresh();
    on_value_changed.invoke(text_);
}

// Takes the characters one by one and skips those refused: "1a2" typed into an empty integer field
// gives "12". A refused character leaves the selection in place, and listeners hear once for the
// whole batch.
void InputField::handle_text(const std::string& utf8) {
    if (!focused_ || read_only)
        return;
    auto cps = decode(text_);
    caret_ = std::min(caret_, static_cast<int>(cps.size()));
    bool changed = false;
    for (char32_t c : decode(utf8)) {
        // Typing over a selection replaces it: the character is judged against the text without it.
        std::u32string next = cps;
        int at = caret_;
        if (has_selection()) {
            auto [from, to] = selection();
            to = std::min(to, static_cast<int>(next.size()));
            next.erase(from, to - from);
            at = from;
        }
        // accepts() looks at text_ for sign and separator rules: it sees the text as it would be.
        std::string current = std::exchange(text_, encode(next));
        // Strictly less, because c is not in next yet: with a limit of 3, two characters leave
        // room for one more.
        const bool fits = character_limit <= 0 || static_cast<int>(next.size()) < character_limit;
        const bool ok = fits && accepts(c, at);
        text_ = std::move(current);
        if (!ok)
            continue;
        next.insert(next.begin() + at, c);
        cps = std::move(next);
        caret_ = at + 1;
        anchor_ = -1;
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
            // One line, however long: the field cuts it at its edges and scrolls it to the caret.
            t->wrap = multi_line;
        }
    if (placeholder)
        placeholder->set_active(text_.empty());
    keep_caret_in_view();
}

// Measures at the size on screen and divides back to reference units: font size 20 at ppu 2 is
// measured at 40, and a result of 90 returns 45.
float InputField::text_width_to(int code_points) const {
    if (!text_component || !object())
        return 0;
    auto* t = text_component->get<Text>();
    if (!t)
        return 0;
    auto cps = decode(display_text());
    cps.resize(std::min<std::size_t>(cps.size(), std::max(0, code_points)));
    const float ppu = engine().ui_scale() * text_component->ui_placement().scale.y;
    if (ppu <= 0)
        return 0;
    return engine().backend().measurer().width(encode(cps), t->font_size * ppu, t->bold, t->italic) / ppu;
}

// Moves the scroll only as far as needed. With a box of 100 and the caret at the end of 250 units
// of text, scroll becomes 156; moving the caret back to 30 then makes it 30.
void InputField::keep_caret_in_view() {
    if (multi_line || !focused_ || !text_component) {
        scroll_ = 0;
        return;
    }
    const float box = text_component->rect_size().x;
    const float total = text_width_to(static_cast<int>(decode(text_).size()));
    const float at = text_width_to(caret_);
    // A little room after the caret, so its bar is not cut at the field's edge.
    const float room = 6;
    if (at - scroll_ > box - room)
        scroll_ = at - box + room;
    if (at < scroll_)
        scroll_ = at;
    // Pulls the text back after deletions so no needless gap stays at the right; text that fits in
    // box less room gets 0.
    scroll_ = std::clamp(scroll_, 0.f, std::max(0.f, total - box + room));
}

void InputField::start() {
    refresh();
}

void InputField::update(double dt) {
    // The caret moves with keys and the layout with the window: keep the two in step every frame.
    const float before = scroll_;
    keep_caret_in_view();
    if (scroll_ == before)
        idle_update();
}

void InputField::remap(const CloneMap& map) {
    text_component = map.object(text_component);
    placeholder = map.object(placeholder);
    submit = map.object(submit);
    // A copy of a field in edit starts unfocused, so it ignores keys until it is selected itself.
    focused_ = false;
}

} // namespace nubio
