#include "engine/render/sdl/ttf_text_measurer.h"

#include <string>

namespace nubio {

// Metrics are those of the whole pixel size the painter rasterises a size at, unscaled: text is drawn at
// the window's real pixel size, so what layout measures is what lands on the screen.

namespace {
constexpr std::size_t kMaxCachedWidths = 8192;
}

float TtfTextMeasurer::width(std::string_view utf8, float font_size, bool bold, bool italic) {
    if (utf8.empty())
        return 0;
    std::string key(utf8);
    key += '\x1f';
    key += std::to_string(TtfFonts::pixel_size(font_size) * 4 + (bold ? 1 : 0) + (italic ? 2 : 0));
    if (auto it = widths_.find(key); it != widths_.end())
        return it->second;
    auto spans = fonts_.spans(utf8, font_size, bold, italic);
    if (spans.empty())
        return fallback_.width(utf8, font_size, bold, italic);
    int w = 0;
    for (const FontSpan& s : spans)
        w += TtfFonts::span_width(s);
    // Bounded: texts typed or scrolled through one by one must not grow it for ever.
    if (widths_.size() >= kMaxCachedWidths)
        widths_.clear();
    widths_.emplace(std::move(key), float(w));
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
