// Two players at one screen: with secondary touches on, a second finger presses and clicks the control under
// it while the first finger works its own; off (every other screen), only the primary pointer reaches the UI.

#include "app_harness.h"

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

using namespace nubio;

namespace {

// Fingers are pushed as pointer events into the engine's input, h.frames() lets the event system
// work through them, and the on_click callbacks of two buttons raise the counters the tests
// compare. The finger number given to Push ties a later move or lift to its press. Each test gets
// a new fixture, so a test that wants secondary touches switches them on before its first press.
class SecondaryTouchesTest : public ::testing::Test {
  protected:
    AppHarness h;
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    Object* left = make_button(*canvas, "Left", RectTransform::at({0.25f, 0.5f}, {0, 0}, {400, 300}), "L");
    Object* right = make_button(*canvas, "Right", RectTransform::at({0.75f, 0.5f}, {0, 0}, {400, 300}), "R");
    int left_clicks = 0;
    int right_clicks = 0;

    SecondaryTouchesTest() {
        left->get<Button>()->on_click.add([this] { ++left_clicks; });
        right->get<Button>()->on_click.add([this] { ++right_clicks; });
        // One frame runs before the test body so that the buttons are laid out when At asks where
        // they are.
        h.frames(1);
    }
    // The result is dereferenced unchecked: name must be an object the driver can find on the
    // screen.
    Vec2 At(const char* name) { return *h.driver().screen_position(name); }
    // Only queues the event. Pushes made before the same h.frames() call are handled together, in
    // the order pushed.
    void Push(InputEvent::Type t, Vec2 p, int finger) {
        h.engine().input().push(InputEvent::pointer_event(t, p, finger));
    }
};

TEST_F(SecondaryTouchesTest, TwoFingersAtOnceClickTheirOwnControls) {
    h.engine().events().secondary_touches = true;
    struct Case {
        const char* what;
        bool same_frame_up; // both lifted in one frame, or the second finger first
    };
    for (const Case c :
         {Case{"pressed and lifted together", true}, Case{"lifted one after the other", false}}) {
        // Both cases run on one fixture; without the reset the second would count the clicks of
        // the first.
        left_clicks = right_clicks = 0;
        Push(InputEvent::Type::PointerDown, At("Left"), 1);
        Push(InputEvent::Type::PointerDown, At("Right"), 2);
        h.frames(1);
        // Lifting the second finger alone shows that its click does not wait for the first
        // finger's lift.
        if (!c.same_frame_up) {
            Push(InputEvent::Type::PointerUp, At("Right"), 2);
            h.frames(1);
            EXPECT_EQ(right_clicks, 1) << c.what;
            EXPECT_EQ(left_clicks, 0) << c.what << ": the first finger is still down";
        }
        Push(InputEvent::Type::PointerUp, At("Left"), 1);
        if (c.same_frame_up)
            Push(InputEvent::Type::PointerUp, At("Right"), 2);
        h.frames(2);
        EXPECT_EQ(left_clicks, 1) << c.what;
        EXPECT_EQ(right_clicks, 1) << c.what;
    }
}

TEST_F(SecondaryTouchesTest, ASecondFingerLiftedElsewhereOrWithinOneFrame) {
    h.engine().events().secondary_touches = true;
    Push(InputEvent::Type::PointerDown, At("Left"), 1);
    Push(InputEvent::Type::PointerDown, At("Right"), 2);
    h.frames(1);
    // The finger pressed Right and is lifted over Left. Left is held by finger 1 at that moment,
    // so it must not take this lift as its own click either.
    Push(InputEvent::Type::PointerMove, At("Left"), 2);
    Push(InputEvent::Type::PointerUp, At("Left"), 2);
    h.frames(1);
    EXPECT_EQ(right_clicks, 0) << "lifted over another control: no click";
    EXPECT_EQ(left_clicks, 0);
    // A tap of a second finger that went down and up between two frames still counts.
    Push(InputEvent::Type::PointerDown, At("Right"), 3);
    Push(InputEvent::Type::PointerUp, At("Right"), 3);
    h.frames(1);
    EXPECT_EQ(right_clicks, 1);
    // Finger 1 has been down since the start; its click must survive two other fingers coming and
    // going.
    Push(InputEvent::Type::PointerUp, At("Left"), 1);
    h.frames(1);
    EXPECT_EQ(left_clicks, 1);
}

TEST_F(SecondaryTouchesTest, OffOnlyThePrimaryPointerReachesTheInterface) {
    // The flag is not set here, so the test also relies on it being off by default. Finger 1 goes
    // down first and is the primary pointer.
    Push(InputEvent::Type::PointerDown, At("Left"), 1);
    Push(InputEvent::Type::PointerDown, At("Right"), 2);
    h.frames(1);
    Push(InputEvent::Type::PointerUp, At("Right"), 2);
    Push(InputEvent::Type::PointerUp, At("Left"), 1);
    h.frames(1);
    EXPECT_EQ(left_clicks, 1);
    EXPECT_EQ(right_clicks, 0);
}

TEST_F(SecondaryTouchesTest, ABlockedInputDropsASecondFingersPress) {
    h.engine().events().secondary_touches = true;
    Push(InputEvent::Type::PointerDown, At("Left"), 1);
    Push(InputEvent::Type::PointerDown, At("Right"), 2);
    h.frames(1);
    // The block lasts one whole frame and is gone before the fingers lift. Zero clicks therefore
    // mean that the presses were forgotten, not that the lifts were swallowed.
    h.engine().events().set_input_blocked(true);
    h.frames(1);
    h.engine().events().set_input_blocked(false);
    Push(InputEvent::Type::PointerUp, At("Right"), 2);
    Push(InputEvent::Type::PointerUp, At("Left"), 1);
    h.frames(1);
    EXPECT_EQ(right_clicks, 0);
    EXPECT_EQ(left_clicks, 0);
}

} // namespace
