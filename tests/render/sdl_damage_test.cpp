// Which window pixels a change between two frames' draw lists can touch: the rectangle a partial paint
// draws again over the kept frame, or the whole window.

#include "engine/render/sdl/damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace nubio;

namespace {

// Edges may coincide, so a rectangle contains itself. There is no tolerance: damage that falls
// short by a fraction of a pixel fails.
bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Command order matters: the tests reach the backdrop, the card and the text as commands 0, 1 and
// 2, and std::get throws if another kind stands there. Each call builds an equal list, so two
// frames differ only by what a test changes.
DrawList Frame() {
    DrawList l;
    l.screen_size = {1920, 1080};
    DrawImage sfondo;
    sfondo.rect = {0, 0, 1920, 1080};
    l.commands.push_back(sfondo);
    DrawImage scheda;
    scheda.rect = {100, 100, 300, 200};
    scheda.color = {1, 0.5f, 0, 1};
    l.commands.push_back(scheda);
    DrawText nome;
    nome.position = {600, 500};
    nome.text = "Marco";
    nome.font_size = 40;
    l.commands.push_back(nome);
    DrawImage video;
    video.rect = {1500, 800, 320, 180};
    video.sprite = "runtime:anteprima";
    l.commands.push_back(video);
    return l;
}

DrawImage& Scheda(DrawList& l) {
    return std::get<DrawImage>(l.commands[1]);
}

TEST(DamagedArea, CoversWhatChangedWhereItWasAndWhereItIs) {
    FixedTextMeasurer m;
    struct Case {
        const char* what;
        std::function<void(DrawList&)> change;
        // The video case leaves both lists equal, so this flag alone tells damaged_area that the
        // picture has new pixels.
        bool pictures_changed;
        std::vector<Rect> covered; // each inside the damage
        float at_most;             // share of the window
    };
    const Case cases[] = {
        {"a card moved", [](DrawList& l) { Scheda(l).rect.x += 50; }, false, {{100, 100, 350, 200}}, 0.05f},
        {"a card turned", [](DrawList& l) { Scheda(l).rotation = 45; }, false, {{100, 100, 300, 200}}, 0.1f},
        {"a text changed",
         [](DrawList& l) { std::get<DrawText>(l.commands[2]).text = "Marco Rossi"; },
         false,
         {{600, 500, 100, 40}},
         0.05f},
        {"a video's new frame", [](DrawList&) {}, true, {{1500, 800, 320, 180}}, 0.05f},
        {"a card cut at its clip",
         [](DrawList& l) {
             // Afterwards the clip spans y 100 to 150 and the card y 600 to 800, so the card shows
             // nowhere. Damage that ignored the clip would span 300 x 700 = 210000 pixels, over
             // the limit.
             Scheda(l).clip = Rect{100, 100, 300, 50};
             Scheda(l).rect.y += 500;
         },
         false,
         {{100, 100, 300, 50}},
         0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawList before = Frame();
        DrawList after = Frame();
        c.change(after);
        const auto damage = damaged_area(before, after, c.pictures_changed, m);
        ASSERT_TRUE(damage.has_value()) << "a partial paint";
        for (const Rect& r : c.covered)
            EXPECT_TRUE(Contains(*damage, r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // A share of 0.05 is 103680 pixels of 1920 x 1080. The moved card needs 350 x 200 = 70000,
        // old and new place together.
        EXPECT_LE(damage->w * damage->h, c.at_most * 1920 * 1080);
    }
}

TEST(DamagedArea, NothingChangedIsAnEmptyRectangle) {
    FixedTextMeasurer m;
    const auto damage = damaged_area(Frame(), Frame(), false, m);
    ASSERT_TRUE(damage.has_value());
    // A missing width or height is enough to count as empty. The optional still holds a value,
    // which keeps this apart from a whole repaint.
    EXPECT_FALSE(damage->w > 0 && damage->h > 0);
}

TEST(DamagedArea, TheWholeWindowWhenTheFrameCannotBeMendedInPlace) {
    FixedTextMeasurer m;
    const std::pair<const char*, std::function<void(DrawList&)>> cases[] = {
        {"a command added", [](DrawList& l) { l.commands.push_back(DrawImage{}); }},
        {"another background colour",
         [](DrawList& l) {
             l.clear_color = {0, 0, 0, 1};
         }},
        {"another window size",
         [](DrawList& l) {
             l.screen_size = {1280, 720};
         }},
        {"another viewport",
         [](DrawList& l) {
             l.viewport = {0, 60, 1920, 960};
         }},
        {"most of the window changed",
         [](DrawList& l) {
             // Command 0 fills the window, so a new tint touches all its pixels although the
             // number of commands stays the same.
             std::get<DrawImage>(l.commands[0]).color = {0.5f, 0.5f, 0.5f, 1};
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        DrawList after = Frame();
        change(after);
        EXPECT_FALSE(damaged_area(Frame(), after, false, m).has_value());
    }
}

} // namespace
