#pragma once

#include "engine/transform.h"
#include "engine/ui/widgets.h"

#include <functional>
#include <string>
#include <vector>

namespace nubio {

class Object;

/// A small fluent builder for code-built layouts; gives the same trees as the JSON loader.
///   UiBuilder ui(root);
///   ui.panel("Canvas", RectTransform::stretch()).children([](UiBuilder& c) {
///       c.button("Conferma", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 90}), "Conferma");
///   });
class UiBuilder {
  public:
    /// Builds under parent.
    explicit UiBuilder(Object& parent) : parent_(parent) {}

    UiBuilder& panel(std::string name, const RectTransform& rect);
    UiBuilder& image(std::string name, const RectTransform& rect, const std::string& sprite = {},
                     Color color = {});
    UiBuilder& text(std::string name, const RectTransform& rect, const std::string& text,
                    float font_size = 32, TextAlign align = TextAlign::Center, Color color = kDarkBlue);
    UiBuilder& button(std::string name, const RectTransform& rect, const std::string& label,
                      Color color = kOrange, Color label_color = {1, 1, 1, 1});
    UiBuilder& toggle(std::string name, const RectTransform& rect, const std::string& label,
                      bool is_on = false);
    UiBuilder& dropdown(std::string name, const RectTransform& rect, const std::vector<std::string>& options,
                        int value = 0);
    UiBuilder& input(std::string name, const RectTransform& rect, const std::string& placeholder,
                     ContentType type = ContentType::Standard);
    UiBuilder& scroll(std::string name, const RectTransform& rect, const std::string& layout);

    /// Adds children to the last object made (to a scroll view: to its Content).
    UiBuilder& children(const std::function<void(UiBuilder&)>& fill);
    /// Changes the last object made.
    UiBuilder& with(const std::function<void(Object&)>& change);
    /// Sets the active flag of the last object made.
    UiBuilder& active(bool on);

    /// The last object made (null before the first).
    Object* last() const { return last_; }
    Object& parent() const { return parent_; }

  private:
    UiBuilder& made(Object* o) {
        last_ = o;
        return *this;
    }
    Object& parent_;
    Object* last_ = nullptr;
};

} // namespace nubio
