#pragma once

#include "engine/render/sdl/ttf_fonts.h"
#include "engine/render/text_measurer.h"

#include <string>
#include <unordered_map>

namespace nubio {

/// Text metrics of the faces the SDL backend draws with, so layout and pixels agree.
class TtfTextMeasurer : public TextMeasurer {
  public:
    /// Measures with the given fonts (not owned); falls back to fixed metrics when a face is missing.
    explicit TtfTextMeasurer(TtfFonts& fonts) : fonts_(fonts) {}

    float width(std::string_view utf8, float font_size, bool bold, bool italic) override;
    float line_height(float font_size) override;
    float ascent(float font_size) override;

  private:
    TtfFonts& fonts_;
    FixedTextMeasurer fallback_;
    // Widths already measured: layout asks for the same texts every frame.
    std::unordered_map<std::string, float> widths_;
};

} // namespace nubio
