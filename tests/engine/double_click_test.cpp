// The second press of a double click reaches only a control that a finger could touch there at the first
// press: the button that takes the place of the one just clicked does not take it.

#include "app_harness.h"

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

using namespace nubio;

namespace {

class DoubleClickTest : public ::testing::Test {
  protected:
    AppHarness h;
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    // Two panels with a big button each at the same place: "Avanti" switches to the second panel, as a
    // passage's forward button gives way to the question's.
    Object* first = make_panel(*canvas, "Brano", RectTransform::stretch());
    Object* second = make_panel(*canvas, "Domande", RectTransform::stretch());
    Object* avanti =
        make_button(*first, "Avanti", RectTransform::at({0.5f, 0.5f}, {0, 0}, {500, 300}), "Avanti");
    Object* conferma =
        make_button(*second, "Conferma", RectTransform::at({0.5f, 0.5f}, {0, 0}, {500, 300}), "Conferma");
    int avanti_clicks = 0;
    int conferma_clicks = 0;

    DoubleClickTest() {
        second->set_active(false);
        avanti->get<Button>()->on_click.add([this] {
            ++avanti_clicks;
            first->set_active(false);
            second->set_active(true);
        });
        conferma->get<Button>()->on_click.add([this] { ++conferma_clicks; });
    }

    // A press and release at a screen point pushed as raw events, one frame each.
    void Click(Vec2 p) {
        h.engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
        h.frames(1);
        h.engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p));
        h.frames(1);
    }
    Vec2 Centre() { return *h.driver().screen_position("Avanti"); }
    Vec2 Canvas(Vec2 units) { return h.engine().canvas_to_screen(units); }
};

TEST_F(DoubleClickTest, TheSecondPressOnTheControlThatReplacedTheFirstIsDropped) {
    struct Case {
        const char* what;
        double gap;   // seconds between the two presses, about
        float moved;  // canvas units between them
        int conferma; // clicks "Conferma" takes
    };
    const Case cases[] = {
        {"a double click in place", 0.1, 0, 0},
        {"a double click that strays a little", 0.2, 15, 0},
        {"a second click after the double-click time", 0.6, 0, 1},
        {"a second click far enough away", 0.1, 120, 1},
    };
    for (const Case& c : cases) {
        first->set_active(true);
        second->set_active(false);
        avanti_clicks = conferma_clicks = 0;
        h.advance(1);
        const Vec2 p = Centre();
        Click(p);
        ASSERT_EQ(avanti_clicks, 1) << c.what;
        h.advance(c.gap);
        Click(p + Canvas({c.moved, 0}));
        EXPECT_EQ(conferma_clicks, c.conferma) << c.what;
        EXPECT_EQ(avanti_clicks, 1) << c.what;
    }
}

TEST_F(DoubleClickTest, AControlOnScreenAtTheFirstPressTakesBothPresses) {
    // The panel does not change: both presses reach the same button.
    avanti->get<Button>()->on_click.remove_all();
    avanti->get<Button>()->on_click.add([this] { ++avanti_clicks; });
    Click(Centre());
    Click(Centre());
    EXPECT_EQ(avanti_clicks, 2);

    // Two neighbouring keys pressed quickly near their common edge: both were on screen.
    int left = 0, right = 0;
    Object* a = make_button(*canvas, "A", RectTransform::at({0, 0}, {100, 100}, {80, 80}), "a");
    Object* b = make_button(*canvas, "B", RectTransform::at({0, 0}, {180, 100}, {80, 80}), "b");
    a->get<Button>()->on_click.add([&] { ++left; });
    b->get<Button>()->on_click.add([&] { ++right; });
    h.advance(1);
    Click(Canvas({136, 100}));
    Click(Canvas({146, 100}));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(DoubleClickTest, ADriverTapOnTheNewControlWaitsAsAPersonWould) {
    h.tap("Avanti");
    const double before = h.engine().clock().now();
    h.tap("Conferma");
    EXPECT_EQ(conferma_clicks, 1);
    EXPECT_GE(h.engine().clock().now() - before, h.engine().events().double_click_seconds);
    // A tap on a control that was already there does not wait.
    const double then = h.engine().clock().now();
    h.tap("Conferma");
    EXPECT_EQ(conferma_clicks, 2);
    EXPECT_LT(h.engine().clock().now() - then, 0.1);
}

} // namespace
