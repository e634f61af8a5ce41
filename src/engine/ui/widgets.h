#pragma once

#include "engine/math.h"
#include "engine/transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace nubio {

class Engine;
class Object;

// Ready-made widgets with the look of the app. Both the C++ builder and the JSON layout loader make
// widgets through these functions, so both give the same tree. Each returns the widget's own object,
// created as the last child of parent with the given rectangle. Internal children have fixed names.

/// Brand colours: orange and dark blue, and the light panel colour.
inline const Color kOrange = Color::rgb255(255, 146, 3);
inline const Color kDarkBlue = Color::rgb255(18, 53, 91);
inline const Color kPanel = Color::rgb255(255, 255, 255);
/// Fill of entry fields, dropdowns and check boxes, visible on white panels.
inline const Color kField = Color::rgb255(228, 234, 242);

/// The parent's whole rectangle less margins on each side (reference units).
RectTransform inset(float left, float right, float top, float bottom);
/// An empty UI object.
Object* make_panel(Object& parent, std::string name, const RectTransform& rect);
/// An Image (flat colour when sprite is empty).
Object* make_image(Object& parent, std::string name, const RectTransform& rect,
                   const std::string& sprite = {}, Color color = {});
/// A Text.
Object* make_text(Object& parent, std::string name, const RectTransform& rect, const std::string& text,
                  float font_size = 32, TextAlign align = TextAlign::Center, Color color = kDarkBlue);
/// A Button: rounded Image + Button, child "Text" (label).
Object* make_button(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
                    Color color = kOrange, Color label_color = {1, 1, 1, 1});
/// A Toggle: children "Background" (box) with child "Checkmark", and "Label".
Object* make_toggle(Object& parent, std::string name, const RectTransform& rect, const std::string& label,
                    bool is_on = false);
/// A Dropdown: rounded Image + Dropdown, children "Label" (caption) and "Arrow".
Object* make_dropdown(Object& parent, std::string name, const RectTransform& rect,
                      const std::vector<std::string>& options, int value = 0);
/// An InputField: framed Image + InputField, children "Placeholder" and "Text".
Object* make_input_field(Object& parent, std::string name, const RectTransform& rect,
                         const std::string& placeholder, ContentType type = ContentType::Standard);
/// A ScrollView: children "Viewport" (RectClip) with "Content", and "Scrollbar Vertical" with
/// "Handle". layout is "grid" or "vertical" (a layout group on Content that fits its height) or "".
Object* make_scroll_view(Object& parent, std::string name, const RectTransform& rect,
                         const std::string& layout);
/// The Content object of a scroll view made by make_scroll_view.
Object* scroll_content(Object& scroll_view);

} // namespace nubio
