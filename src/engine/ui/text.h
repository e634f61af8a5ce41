#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

#include <string>
#include <vector>

namespace nubio {

class TextMeasurer;

/// Where text sits inside its rectangle.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// One laid-out line: runs with their x offsets from the line's left edge (reference units).
struct TextLine {
    struct Piece {
        TextRun run;
        float x = 0;
        float width = 0;
    };
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0; // line box height (tallest run, times line spacing)
    float ascent = 0; // largest ascent of the line's runs
};

/// A UI text label with optional rich-text tags.
class Text : public CopyableComponent<Text, Graphic> {
  public:
    /// The text, with tags when rich_text is on.
    std::string text;
    /// Font size in reference units.
    float font_size = 32;
    bool bold = false;
    bool italic = false;
    TextAlign alignment = TextAlign::TopLeft;
    /// Multiplies the distance between lines.
    float line_spacing = 1;
    /// Interprets <b>, <i>, <size=N>, <color=...> tags.
    bool rich_text = true;
    /// Wraps words at the rectangle's width (else lines run past it).
    bool wrap = true;
    /// Gives the object the width of its text (the longest line, unwrapped) at every layout pass, so that
    /// a row of word widgets can wrap at a line end; layout groups above then place it at that width.
    bool fit_width = false;
    /// Gives the object the height of its text wrapped at the object's width, at every layout pass, so that a
    /// long text in a scroll view's content makes the content as tall as it needs.
    bool fit_height = false;

    /// The styled runs of the text.
    std::vector<TextRun> runs() const;
    /// The text without tags.
    std::string plain_text() const;
    /// Lays the text out for a box of this width (reference units) with the given metrics.
    std::vector<TextLine> layout(float box_width, TextMeasurer& measurer, float pixels_per_unit) const;
    /// Width of the longest unwrapped line and height of all lines, in reference units.
    float preferred_width() const;
    float preferred_height() const;
    /// Whether the laid-out text is taller (or, unwrapped, wider) than the rectangle.
    bool overflowing() const;
    /// For a text running over into a second box: the length in bytes of the longest start of the text,
    /// cut before a blank or a line break, whose wrapped lines fit the rectangle's height (the whole text
    /// when it fits; 0 when not even its first word does). Rich-text tags are not looked at.
    std::size_t fitting_length() const;
    std::uint32_t traits() const override { return kTraitGraphic | kTraitText; }
};

} // namespace nubio
