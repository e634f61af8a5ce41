// The draw list leaves out what a scroll view cuts away whole (rows scrolled out of sight), and keeps every
// command any pixel of which could still show inside the clip.

#include "engine_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <set>
#include <string>
#include <variant>

using namespace nubio;
using nubio::testing::EngineTest;

namespace {

class DrawClip : public EngineTest {
  protected:
    Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
    // A list 500 units tall with 100 rows of 100 units: five in view.
    Object* vista =
        make_scroll_view(*canvas, "Lista", RectTransform::at({0.5f, 0.5f}, {0, 0}, {800, 500}), "vertical");

    DrawClip() {
        for (int i = 0; i < 100; ++i) {
            Object* riga = make_image(*scroll_content(*vista), "Riga" + std::to_string(i),
                                      RectTransform::at({0, 1}, {0, 0}, {800, 100}));
            make_text(*riga, "Nome", RectTransform::stretch(), "Riga " + std::to_string(i), 30);
        }
        frames(2);
    }
    // The row names whose texts are in the list.
    std::set<std::string> righe_disegnate() {
        std::set<std::string> out;
        for (const auto& c : engine.build_draw_list().commands)
            if (const auto* t = std::get_if<DrawText>(&c); t && t->text.rfind("Riga ", 0) == 0)
                out.insert(t->text);
        return out;
    }
};

TEST_F(DrawClip, RowsOutsideTheViewAreLeftOutAndThoseCutInHalfStay) {
    EXPECT_EQ(righe_disegnate(), (std::set<std::string>{"Riga 0", "Riga 1", "Riga 2", "Riga 3", "Riga 4"}));
    EXPECT_LT(engine.build_draw_list().commands.size(), 30u) << "not 200 commands for 100 rows";
    // Scrolled until the view's bottom edge cuts row 5 (and its text) in half.
    const Rect view = vista->world_rect();
    const float centre = scroll_content(*vista)->child(5)->world_rect().center().y;
    const float range = scroll_content(*vista)->world_rect().h - view.h;
    vista->get<ScrollView>()->set_vertical_normalized_position(1 - (view.y - centre) / range);
    frames(1);
    ASSERT_NEAR(scroll_content(*vista)->child(5)->world_rect().center().y, view.y, 0.5f);
    const auto drawn = righe_disegnate();
    EXPECT_EQ(drawn.count("Riga 5"), 1u) << "cut in half, still drawn";
    EXPECT_EQ(drawn.count("Riga 6"), 0u);
    EXPECT_EQ(drawn.count("Riga 99"), 0u);
}

TEST_F(DrawClip, WhatReachesIntoTheViewFromOutsideIsKept) {
    struct Case {
        const char* what;
        int row;                                  // a row out of sight (the view shows rows 0 to 4)
        std::function<void(Object& riga)> change; // makes part of it reach into the view
        bool drawn;
    };
    const Case cases[] = {
        {"a row just below the view", 5, [](Object&) {}, false},
        {"a picture turned so that its corner reaches up", 7,
         [](Object& riga) {
             riga.transform().rotation.z = 45;
             riga.get<Image>()->color = {1, 0, 0, 1};
         },
         true},
        {"a text taller than its row, reaching up into the view", 6,
         [](Object& riga) {
             Object* nome = riga.find_child("Nome");
             nome->rect() = RectTransform::at({0.5f, 1}, {0, 0}, {800, 500}, {0.5f, 0});
             nome->get<Text>()->alignment = TextAlign::TopLeft;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* riga = scroll_content(*vista)->child(c.row);
        c.change(*riga);
        frames(1);
        const std::string nome = "Riga " + std::to_string(c.row);
        bool immagine = false;
        for (const auto& cmd : engine.build_draw_list().commands)
            if (const auto* d = std::get_if<DrawImage>(&cmd); d && d->color == Color{1, 0, 0, 1})
                immagine = true;
        EXPECT_EQ(righe_disegnate().count(nome) == 1 || immagine, c.drawn);
    }
}

} // namespace
