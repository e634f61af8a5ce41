#pragma once

#include "engine/event.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace nubio {

class Object;

/// A choice among text options. A tap opens a list (a DropdownList: "Dropdown List", a full-screen
/// blocker drawn above the whole screen, with a child "Content" holding buttons named "Item <i>: <option>",
/// wholly inside the window and scrolling when they do not all fit); a tap on an item chooses it, a tap on
/// the blocker or Escape closes the list.
class Dropdown : public CopyableComponent<Dropdown, Selectable> {
  public:
    /// The Text that shows the chosen option.
    Object* caption_text = nullptr;
    /// Fired with the new index when the value changes through a tap or set_value.
    Event<int> on_value_changed;
    /// Height of one list item in reference units.
    float item_height = 56;

    const std::vector<std::string>& options() const { return options_; }
    /// Replaces the options; the value is kept within the new range (without an event).
    void set_options(std::vector<std::string> options);
    void add_options(const std::vector<std::string>& options);
    /// Removes every option; the value becomes 0.
    void clear_options();

    /// Index of the chosen option.
    int value() const { return value_; }
    /// Chooses an option (clamped to the options); fires on_value_changed when it changes.
    void set_value(int index);
    /// Chooses an option without firing the event.
    void set_value_without_notify(int index);
    /// Text of the chosen option ("" without options).
    std::string caption() const;
    /// Writes the chosen option into caption_text.
    void refresh_shown_value();

    /// Opens / closes the list.
    void show();
    void hide();
    bool expanded() const { return list_ != nullptr; }
    /// The open list object, or null.
    Object* list() const { return list_; }

    void handle_click(const PointerEvent& e) override;
    void start() override;
    void on_destroy() override;
    void remap(const CloneMap& map) override;

  private:
    void set(int index, bool notify);
    std::vector<std::string> options_;
    int value_ = 0;
    Object* list_ = nullptr;
};

} // namespace nubio
