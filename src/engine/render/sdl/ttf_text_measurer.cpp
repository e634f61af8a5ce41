#include "engine/render/sdl/ttf_text_measurer.h"

#include <string>

namespace nubio {

// Metrics are those of the whole pixel size the painter rasterises a size at, unscaled: text is drawn at
// the window's real pixel size, so what layout measures is what lands on the screen.

float TtfTextMeasurer::width(std::string_view utf8, float font_size, bool bold, bool italic) {
    if (utf8.empty())
        return 0;
    auto spans = fonts_.spans(utf8, font_size, bold, italic);
    if (spans.empty())
        return fallback_.width(utf8, font_size, bold, italic);
    int w = 0;
    for (const FontSpan& s : spans)
        w += TtfFonts::span_width(s);
    return float(w);
}

float TtfTextMeasurer::line_height(float font_size) {
    TTF_Font* f = fonts_.font(font_size, false, false);
    if (!f)
        return fallback_.line_height(font_size);
    return float(TTF_FontLineSkip(f));
}

float TtfTextMeasurer::ascent(float font_size) {
    TTF_Font* f = fonts_.font(font_size, false, false);
    if (!f)
        return fallback_.ascent(font_size);
    return float(TTF_FontAscent(f));
}

} // namespace nubio
