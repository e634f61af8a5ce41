#pragma once

#include "engine/event.h"
#include "engine/ui/selectable.h"

#include <string>
#include <utility>

namespace nubio {

class Object;

/// What an input field accepts while typing (Password and Pin also show '*' for each character).
enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
};

/// A one-line (or multi-line) text entry. A tap focuses it with the caret at the end; typed text and
/// Backspace/Delete/arrows edit it; Ctrl+A selects all of it (typing then replaces it); Return (single line)
/// or losing the selection ends the edit, and Return also presses the field's submit button when it has one.
/// A one-line field shows its text on one line, cut at its edges, scrolled so the caret stays in view.
class InputField : public CopyableComponent<InputField, Selectable> {
  public:
    /// The Text that shows the content (or the mask in password mode).
    Object* text_component = nullptr;
    /// The object shown while the content is empty.
    Object* placeholder = nullptr;
    ContentType content_type = ContentType::Standard;
    /// Maximum number of characters (code points); 0 = no limit.
    int character_limit = 0;
    bool multi_line = false;
    bool read_only = false;
    /// Fired with the new content whenever it changes (typing or set_text).
    Event<const std::string&> on_value_changed;
    /// Fired with the content when an edit ends.
    Event<const std::string&> on_end_edit;
    /// The button that Return in this one-line field presses after ending the edit: a form's confirm button,
    /// set on the form's last field. Not owned.
    Object* submit = nullptr;

    const std::string& text() const { return text_; }
    /// Replaces the content (cut to character_limit); fires on_value_changed when it changes.
    void set_text(std::string text);
    void set_text_without_notify(std::string text);
    /// The text as shown: the content, or one '*' per character in password mode.
    std::string display_text() const;
    /// Whether content_type masks the text.
    bool password() const {
        return content_type == ContentType::Password || content_type == ContentType::Pin;
    }

    /// Whether the field is being edited.
    bool focused() const { return focused_; }
    /// Starts editing (selects the field); the caret goes to the end.
    void focus();
    /// Ends editing (fires on_end_edit).
    void unfocus();
    /// Caret position in code points from the start.
    int caret() const { return caret_; }
    /// Selects the whole content (the caret goes to the end).
    void select_all();
    /// The selected code points [first, second), or an empty range at the caret.
    std::pair<int, int> selection() const;
    bool has_selection() const { return anchor_ >= 0 && anchor_ != caret_; }
    /// How far (reference units) a one-line field's text is moved left so the caret is in view.
    float scroll() const { return scroll_; }
    /// Width (reference units) of the shown text up to a code point, as drawn.
    float text_width_to(int code_points) const;

    void handle_click(const PointerEvent& e) override;
    void handle_select() override;
    void handle_deselect() override;
    void handle_key(Key key) override;
    void handle_text(const std::string& utf8) override;
    void start() override;
    void update(double dt) override;
    void remap(const CloneMap& map) override;

  private:
    void set(std::string text, bool notify);
    bool accepts(char32_t c, int position) const;
    void refresh();
    void keep_caret_in_view();
    // Removes the selected code points from cps (the caret goes where they were); false without a selection.
    bool erase_selection(std::u32string& cps);
    std::string text_;
    int caret_ = 0;
    int anchor_ = -1; // other end of the selection; -1 when nothing is selected
    float scroll_ = 0;
    bool focused_ = false;
};

} // namespace nubio
