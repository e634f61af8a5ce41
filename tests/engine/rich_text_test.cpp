// Rich-text tags into styled runs, and word wrapping with the fixed metrics.

#include "engine/render/text_measurer.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

using namespace nubio;

namespace {
// Writes each run as [text|flags and size|colour], for example [b|bi30|#000000FF] for bold italic
// text of size 30. The size is cut to a whole number, so a fractional difference would not show.
std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        out += "[" + r.text + "|";
        out += r.bold ? "b" : "";
        out += r.italic ? "i" : "";
        out += std::to_string(static_cast<int>(r.size)) + "|" + r.color.to_hex() + "]";
    }
    return out;
}
} // namespace

// A tag that cannot be read stays as text, and so does a closing tag that does not match the open
// one: in "<b>x</i>y" the bold carries on through y. Neighbouring runs of equal style are joined,
// which is why the two greys give a single "gh". Text produced by an escape is not read again as a
// tag.
TEST(RichText, TagsNestAndMalformedOnesStayLiteral) {
    TextRun base;
    base.size = 30;
    base.color = {0, 0, 0, 1};
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<b>Sesso</b> Maschio", "[Sesso|b30|#000000FF][ Maschio|30|#000000FF]"},
        {"<i>a<b>b</b></i>c", "[a|i30|#000000FF][b|bi30|#000000FF][c|30|#000000FF]"},
        {"<size=50>G</size>", "[G|50|#000000FF]"},
        {"<color=#FF9203>o</color>", "[o|30|#FF9203FF]"},
        {"<color=#12355B80>t</color>", "[t|30|#12355B80]"},
        {"a < b > c", "[a < b > c|30|#000000FF]"},
        {"<b>x</i>y", "[x</i>y|b30|#000000FF]"},
        {"<size=abc>z", "[<size=abc>z|30|#000000FF]"},
        {"<color=#GG0000>q</color>", "[<color=#GG0000>q</color>|30|#000000FF]"},
        {"<b>unclosed", "[unclosed|b30|#000000FF]"},
        // Colour names in any case, "gray" as well as "grey".
        {"<color=Black>k</color>", "[k|30|#000000FF]"},
        {"<color=WHITE>w</color>", "[w|30|#FFFFFFFF]"},
        {"<color=Grey>g</color><color=gray>h</color>", "[gh|30|#808080FF]"},
        {"<color=\"Red\">r</color>", "[r|30|#FF0000FF]"},
        {"<color=Rosso>x</color>", "[<color=Rosso>x</color>|30|#000000FF]"},
        // Escapes stand for their characters; a lone '&' stays.
        {"&lt;b&gt; &amp; Co & co", "[<b> & Co & co|30|#000000FF]"},
    };
    for (auto& c : cases)
        EXPECT_EQ(describe(parse_rich_text(c.in, base)), c.out) << c.in;
    // The accented letter takes more than one byte in UTF-8 and has to come through whole.
    EXPECT_EQ(strip_rich_text("<b>Età</b> 9"), "Età 9");
}

TEST(RichText, WrapsAtWordsAndKeepsLineBreaks) {
    Text t;
    t.text = "uno due tre\nquattro";
    t.font_size = 20; // 10 units per character
    FixedTextMeasurer m;
    // At 10 units a character "uno due" is 70 wide and fits in 75, while adding " tre" would make
    // 110. The space at the break is not counted in the width, and the newline starts the third
    // line whatever room is left.
    auto lines = t.layout(75, m, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pieces[0].run.text, "uno due");
    EXPECT_FLOAT_EQ(lines[0].width, 70);
    EXPECT_EQ(lines[1].pieces[0].run.text, "tre");
    EXPECT_EQ(lines[2].pieces[0].run.text, "quattro");
    // Without wrapping only the newline splits the text, whatever the width.
    t.wrap = false;
    EXPECT_EQ(t.layout(75, m, 1).size(), 2u);
}

// The typed text sits between a bold and an italic run, so it must come back as the middle one of
// exactly three. A tag read from it would change its text, its style or the number of runs.
TEST(RichText, EscapedTextShowsExactlyAsTypedBetweenTags) {
    TextRun base;
    base.size = 30;
    base.color = {0, 0, 0, 1};
    const char* typed[] = {"Luca",          "<b>Luca</b>",      "</b>fine",    "<size=400>enorme",
                           "5 < 6 & 7 > 2", "&lt; già scritto", "<color=red>", "Zoë <i>"};
    for (const char* t : typed) {
        auto runs = parse_rich_text("<b>Classe </b>" + escape_rich_text(t) + "<i> fine</i>", base);
        ASSERT_EQ(runs.size(), 3u) << t;
        EXPECT_EQ(runs[0].text, "Classe ");
        EXPECT_EQ(runs[1].text, t) << "shown as typed, in the surrounding style";
        EXPECT_FALSE(runs[1].bold || runs[1].italic) << t;
        EXPECT_EQ(runs[1].size, 30) << t;
        EXPECT_EQ(runs[2].text, " fine");
        EXPECT_EQ(strip_rich_text(escape_rich_text(t)), t);
    }
    // A '>' can stay because it opens nothing without a '<' before it. The '&' must be escaped, or
    // typed "&lt;" would show as "<", and the '&' of a freshly written "&lt;" must not be escaped
    // again.
    EXPECT_EQ(escape_rich_text("a<b&c>"), "a&lt;b&amp;c>");
}
