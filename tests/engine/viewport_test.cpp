// The reference canvas scaled uniformly into any window: where it lands, where pointer events land and
// where its pictures are drawn.

#include "engine_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"

using namespace nubio;
using nubio::testing::EngineTest;

TEST(FitViewport, LetterboxOrPillarboxCentredInWholePixels) {
    struct Case {
        Vec2 window;
        Rect expected;
        float scale;
    } cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}, 1.f},
        {{1280, 720}, {0, 0, 1280, 720}, 2.f / 3},
        {{3840, 2160}, {0, 0, 3840, 2160}, 2.f},
        // Tall and 4:3 windows: bars above and below.
        {{600, 1000}, {0, 331, 600, 338}, 0.3125f},
        {{800, 600}, {0, 75, 800, 450}, 800.f / 1920},
        // Wide windows: bars left and right.
        {{2560, 1080}, {320, 0, 1920, 1080}, 1.f},
        {{1366, 768}, {0, 0, 1365, 768}, 768.f / 1080},
        {{1001, 1080}, {0, 258, 1001, 563}, 1001.f / 1920},
    };
    for (const auto& c : cases) {
        Viewport v = fit_viewport(c.window);
        EXPECT_EQ(v.rect, c.expected) << c.window.x << " x " << c.window.y;
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.window.x << " x " << c.window.y;
        EXPECT_LE(v.rect.x + v.rect.w, c.window.x);
        EXPECT_LE(v.rect.y + v.rect.h, c.window.y);
    }
    EXPECT_EQ(fit_viewport({0, 0}).rect, (Rect{0, 0, 0, 0}));
}

class ViewportEngineTest : public EngineTest {
  protected:
    // Buttons at the canvas's centre and at its top-left corner, counting their clicks.
    void SetUp() override {
        backend.set_screen_size({600, 1000});
        Object& root = engine.scene_root();
        for (auto [name, rect] :
             {std::pair{"Centre", RectTransform::at({0.5f, 0.5f}, {0, 0}, {200, 100})},
              std::pair{"Corner", RectTransform::at({0, 1}, {0, 0}, {100, 100}, {0, 1})}}) {
            Object* b = make_button(root, name, rect, name);
            b->get<Button>()->on_click.add([this, n = std::string(name)] { clicks.push_back(n); });
        }
        frames(1);
    }
    void click_window(Vec2 p) {
        backend.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerMove, p));
        backend.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
        frames(1);
        backend.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerUp, p));
        frames(1);
    }
    std::vector<std::string> clicks;
};

TEST_F(ViewportEngineTest, PlatformPointerPositionsMapThroughTheSameTransformAsDrawing) {
    // The viewport of 600 x 1000 is (0, 331) to (600, 669): the canvas centre is at window (300, 500).
    click_window({300, 500});
    click_window({5, 331 + 338 - 5});
    // In the bars there is nothing to touch.
    click_window({300, 100});
    click_window({30, 990});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Centre", "Corner"}));
    EXPECT_EQ(engine.screen_size(), (Vec2{600, 338}));
    EXPECT_EQ(engine.input().screen_size(), (Vec2{600, 338}));
    EXPECT_EQ(engine.canvas_size(), (Vec2{1920, 1080}));
}

TEST_F(ViewportEngineTest, DrawListPlacesTheCanvasInsideTheViewport) {
    DrawList list = engine.build_draw_list();
    EXPECT_EQ(list.screen_size, (Vec2{600, 1000}));
    EXPECT_EQ(list.viewport, (Rect{0, 331, 600, 338}));
    // The corner button's rectangle: top-left corner of the viewport, 100 units = 31.25 pixels.
    bool found = false;
    for (auto& cmd : list.commands)
        if (auto* d = std::get_if<DrawImage>(&cmd); d && std::abs(d->rect.w - 31.25f) < 0.01f) {
            EXPECT_NEAR(d->rect.x, 0, 0.01);
            EXPECT_NEAR(d->rect.y, 331, 0.01);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(ViewportEngineTest, AResizeMovesTheViewportAndThePointerMapping) {
    backend.set_screen_size({2560, 1080});
    InputEvent resize(InputEvent::Type::Resize);
    resize.size = {2560, 1080};
    backend.queue_event(resize);
    frames(1);
    EXPECT_EQ(engine.input().screen_size(), (Vec2{1920, 1080}));
    click_window({1280, 540});
    click_window({100, 540}); // the left bar
    click_window({320 + 20, 1060});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Centre", "Corner"}));
}

TEST(OpeningWindowSize, LargestReferenceShapeThatFitsUnlessARememberedSizeFits) {
    struct Case {
        Vec2 usable;
        std::optional<Vec2> remembered;
        Vec2 expected;
    } cases[] = {
        // A 1366 x 768 laptop less a 27-pixel panel and a 37-pixel title bar.
        {{1366, 704}, std::nullopt, {1252, 704}},
        {{1920, 1053}, std::nullopt, {1872, 1053}},
        {{3840, 2100}, std::nullopt, {3733, 2100}},
        {{1280, 1024}, std::nullopt, {1280, 720}},
        {{1366, 704}, Vec2{1000, 600}, {1000, 600}},
        // A size remembered on a bigger screen, or too small to use, is not taken.
        {{1366, 704}, Vec2{1920, 1080}, {1252, 704}},
        {{1366, 704}, Vec2{300, 200}, {1252, 704}},
        {{400, 300}, std::nullopt, {480, 270}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opening_window_size(c.usable, c.remembered), c.expected)
            << c.usable.x << " x " << c.usable.y;
}
