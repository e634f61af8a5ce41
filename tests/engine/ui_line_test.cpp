// A line on the interface is drawn between the centres of its two ends as they stand at each draw, at its
// width in pixels of the window, and never takes a touch.

#include "engine_fixture.h"

#include "engine/ui/ui_line.h"
#include "engine/ui/widgets.h"

#include <variant>

using namespace nubio;
using nubio::testing::EngineTest;

namespace {

class UiLineDraw : public EngineTest {
  protected:
    Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
    Object* a = make_image(*canvas, "A", RectTransform::at({0, 0}, {100, 100}, {40, 40}));
    Object* b = make_image(*canvas, "B", RectTransform::at({0, 0}, {500, 300}, {40, 40}));
    Object* linea = make_panel(*canvas, "Linea", RectTransform::stretch());
    UiLine* l = linea->add<UiLine>();

    UiLineDraw() {
        l->from = a;
        l->to = b;
        l->texture = "Immagini/tratteggio";
        frames(1);
    }
    std::vector<DrawLine> linee() {
        std::vector<DrawLine> out;
        for (const auto& c : engine.build_draw_list().commands)
            if (const auto* d = std::get_if<DrawLine>(&c))
                out.push_back(*d);
        return out;
    }
};

TEST_F(UiLineDraw, FollowsItsEndsAndScalesWithTheWindow) {
    const float s = engine.ui_scale();
    const float alto = engine.canvas_size().y;
    auto centro = [&](Object* o) {
        const Rect r = o->world_rect();
        return Vec2{(r.x + r.w / 2) * s, (alto - r.y - r.h / 2) * s};
    };
    std::vector<DrawLine> d = linee();
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].points.size(), 2u);
    EXPECT_NEAR(d[0].points[0].x, centro(a).x, 0.01f);
    EXPECT_NEAR(d[0].points[0].y, centro(a).y, 0.01f);
    EXPECT_NEAR(d[0].points[1].x, centro(b).x, 0.01f);
    EXPECT_NEAR(d[0].start_width, 10 * s, 0.01f);
    EXPECT_EQ(d[0].texture, "Immagini/tratteggio");
    // An end that moves takes the line with it.
    b->rect().anchored_position = {900, 700};
    frames(1);
    d = linee();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].points[1].x, centro(b).x, 0.01f);
    EXPECT_NEAR(d[0].points[1].y, centro(b).y, 0.01f);
    // Without both ends nothing is drawn.
    l->to = nullptr;
    frames(1);
    EXPECT_TRUE(linee().empty());
    EXPECT_FALSE(l->raycast_target);
}

} // namespace
