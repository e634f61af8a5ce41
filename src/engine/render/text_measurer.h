#pragma once

#include <string_view>

namespace nubio {

/// Font metrics the engine lays text out with; sizes and results are pixels.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    /// Advance width of a single-line UTF-8 text.
    virtual float width(std::string_view utf8, float font_size, bool bold, bool italic) = 0;
    /// Distance between the baselines of two lines at line spacing 1.
    virtual float line_height(float font_size) = 0;
    /// Distance from the top of the line box to the baseline.
    virtual float ascent(float font_size) = 0;
};

/// Fixed metrics for headless runs: every code point is 0.5 em wide (0.55 em bold), lines are 1.2 em.
class FixedTextMeasurer : public TextMeasurer {
  public:
    float width(std::string_view utf8, float font_size, bool bold, bool italic) override;
    float line_height(float font_size) override { return font_size * 1.2f; }
    float ascent(float font_size) override { return font_size * 0.95f; }
};

} // namespace nubio
