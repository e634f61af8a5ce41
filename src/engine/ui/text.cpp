/*
 * Breaks styled text into lines and measures them in reference units. runs supplies the styled
 * pieces, layout places them word by word, and the size queries add up or compare the resulting
 * lines. Measuring is done at the pixel size on screen and divided back, so results depend on the
 * interface scale and on the scale the object is placed with. Nothing is cached: each query lays
 * the text out again.
 */
#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/text_measurer.h"

#include <algorithm>
#include <cmath>

namespace nubio {

std::vector<TextRun> Text::runs() const {
    TextRun base;
    base.bold = bold;
    base.italic = italic;
    base.size = font_size;
    base.color = color;
    if (!rich_text) {
        base.text = text;
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{base};
    }
    return parse_rich_text(text, base);
}

std::string Text::plain_text() const {
    return rich_text ? strip_rich_text(text) : text;
}

std::vector<TextLine> Text::layout(float box_width, TextMeasurer& m, float ppu) const {
    if (ppu <= 0)
        ppu = 1;
    // There is at least one line from the start, so lines.back() is valid throughout.
    std::vector<TextLine> lines(1);
    auto measure = [&](const TextRun& r, std::string_view s) {
        // A size of 32 at 2 pixels per unit is measured at 64 and the width halved.
        return m.width(s, r.size * ppu, r.bold, r.italic) / ppu;
    };
    auto add_piece = [&](const TextRun& style, std::string_view s) {
        TextLine& line = lines.back();
        float w = measure(style, s);
        if (!line.pieces.empty()) {
            auto& last = line.pieces.back();
            // Text of the same style joins the previous piece, which is measured again as a whole,
            // since the width of a string need not equal the sum of its parts.
            if (last.run.bold == style.bold && last.run.italic == style.italic &&
                last.run.size == style.size && last.run.color == style.color) {
                last.run.text += s;
                last.width = measure(last.run, last.run.text);
                line.width = last.x + last.width;
                return;
            }
        }
        TextLine::Piece p;
        p.run = style;
        p.run.text = std::string(s);
        p.x = line.width;
        p.width = w;
        line.pieces.push_back(std::move(p));
        line.width += w;
    };
    auto line_metrics = [&](TextLine& l, float fallback_size) {
        float size = fallback_size;
        for (auto& p : l.pieces)
            size = std::max(size, p.run.size);
        // The fallback size counts only for a line without pieces, such as a blank one; a line
        // holding just size 20 text in a size 32 label gets the height of size 20.
        if (!l.pieces.empty()) {
            size = 0;
            for (auto& p : l.pieces)
                size = std::max(size, p.run.size);
        }
        l.height = m.line_height(size * ppu) / ppu * line_spacing;
        l.ascent = m.ascent(size * ppu) / ppu;
    };
    for (const TextRun& run : runs()) {
        std::string_view s = run.text;
        while (!s.empty()) {
            // A break closes the current line and opens another, so a text ending in a line break
            // has an empty last line that adds to the height.
            if (s[0] == '\n') {
                line_metrics(lines.back(), font_size);
                lines.emplace_back();
                s.remove_prefix(1);
                continue;
            }
            // A word with its trailing spaces.
            std::size_t end = s.find_first_of(" \n");
            if (end == std::string_view::npos)
                end = s.size();
            while (end < s.size() && s[end] == ' ')
                ++end;
            std::string_view word = s.substr(0, end);
            s.remove_prefix(end);
            // The first word of a line is placed without a test, so a word wider than the box runs
            // past it instead of leaving an empty line before it.
            if (wrap && !lines.back().pieces.empty()) {
                // Only the part before the trailing spaces has to fit. For a word made of spaces
                // alone, npos + 1 is 0 and the part is empty.
                std::string_view bare = word.substr(0, word.find_last_not_of(' ') + 1);
                if (lines.back().width + measure(run, bare) > box_width + 0.01f) {
                    // Trailing spaces of the previous line do not count.
                    auto& last = lines.back().pieces.back();
                    while (!last.run.text.empty() && last.run.text.back() == ' ')
                        last.run.text.pop_back();
                    last.width = measure(last.run, last.run.text);
                    lines.back().width = last.x + last.width;
                    line_metrics(lines.back(), font_size);
                    lines.emplace_back();
                }
            }
            add_piece(run, word);
        }
    }
    line_metrics(lines.back(), font_size);
    // Empty text has no lines and so no height; a nonempty text that yields no pieces keeps its
    // one line.
    if (lines.size() == 1 && lines[0].pieces.empty() && text.empty())
        return {};
    return lines;
}

namespace {

// Pixels per reference unit at which the text is drawn: under a scaled parent (a scaled picture of a scene)
// its units are the parent's, so a small font size there is a large one on screen and must be measured so.
float PixelsPerUnit(const Object& o, const Engine& e) {
    // The absolute value lets a mirrored object measure like an upright one, and a zero scale
    // counts as 1.
    const float scala = std::abs(o.ui_placement().scale.y);
    return e.ui_scale() * (scala > 0 ? scala : 1);
}

} // namespace

float Text::preferred_width() const {
    if (!object())
        return 0;
    Engine& e = engine();
    float best = 0;
    // The huge width leaves line breaks in the text as the only line ends.
    for (auto& l : layout(1e9f, e.backend().measurer(), PixelsPerUnit(*object(), e)))
        best = std::max(best, l.width);
    return best;
}

float Text::preferred_height() const {
    if (!object())
        return 0;
    Engine& e = engine();
    // Wrapped height depends on the object's current width, so the width must be settled before
    // this is called.
    float w = wrap ? object()->rect_size().x : 1e9f;
    float h = 0;
    for (auto& l : layout(w, e.backend().measurer(), PixelsPerUnit(*object(), e)))
        h += l.height;
    return h;
}

bool Text::overflowing() const {
    if (!object())
        return false;
    Vec2 size = object()->rect_size();
    if (preferred_height() > size.y + 0.01f)
        return true;
    // With wrapping on, width is not tested, so a single word wider than the box does not count as
    // overflow.
    return !wrap && preferred_width() > size.x + 0.01f;
}

std::size_t Text::fitting_length() const {
    if (!object() || text.empty())
        return 0;
    Engine& e = engine();
    const Vec2 size = object()->rect_size();
    const float ppu = PixelsPerUnit(*object(), e);
    // Trial starts of the text are laid out on a copy, leaving this label untouched. Tags are off
    // there, so they are measured as plain characters and a cut inside one cannot change the
    // style.
    Text prova = *this;
    prova.rich_text = false;
    auto altezza = [&](std::size_t n) {
        prova.text = text.substr(0, n);
        float h = 0;
        for (auto& l : prova.layout(wrap ? size.x : 1e9f, e.backend().measurer(), ppu))
            h += l.height;
        return h;
    };
    if (altezza(text.size()) <= size.y + 0.01f)
        return text.size();
    // The places where the text may be cut, in order; heights grow with the length, so the last one that
    // fits is found by bisection.
    std::vector<std::size_t> tagli;
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((text[i] == ' ' || text[i] == '\n') && text[i - 1] != ' ' && text[i - 1] != '\n')
            tagli.push_back(i);
    // lo ends as the number of cuts that fit. With five cuts of which three fit, mid goes 2, 4, 3
    // and lo stops at 3, so the third cut is returned.
    std::size_t lo = 0, hi = tagli.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (altezza(tagli[mid]) <= size.y + 0.01f)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo == 0 ? 0 : tagli[lo - 1];
}

} // namespace nubio
