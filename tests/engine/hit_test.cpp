// Which widget a touch reaches: drawing order, raycast targets, opacity groups, clipping, input block.

#include "app_harness.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

using namespace nubio;

namespace {
class HitTest : public ::testing::Test {
  protected:
    AppHarness h;
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    Object* button =
        make_button(*canvas, "Sotto", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 100}), "Sotto");
    int clicks = 0;
    // A full-screen dimming overlay drawn after (above) the button.
    Object* overlay = make_image(*canvas, "Scurisci", RectTransform::stretch(), {}, {0, 0, 0, 0});
    HitTest() {
        button->get<Button>()->on_click.add([this] { ++clicks; });
    }
    void tap_button() { ASSERT_TRUE(h.driver().tap_at(*h.driver().screen_position("Sotto"))); }
};
} // namespace

TEST_F(HitTest, TransparentOverlayStillCatchesTouchesWhileItIsARaycastTarget) {
    tap_button();
    EXPECT_EQ(clicks, 0);
    overlay->get<Image>()->raycast_target = false;
    tap_button();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, OpacityGroupThatLetsTouchesThroughAndOneThatDisables) {
    auto* group = overlay->add<OpacityGroup>();
    group->blocks_raycasts = false;
    tap_button();
    EXPECT_EQ(clicks, 1);
    overlay->set_active(false);
    auto* parent_group = canvas->add<OpacityGroup>();
    parent_group->interactable = false;
    tap_button();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(h.interactable("Sotto"));
    parent_group->interactable = true;
    parent_group->alpha = 0;
    tap_button();
    EXPECT_EQ(clicks, 2) << "an invisible group still takes touches";
}

TEST_F(HitTest, DrawingOrderIsHitOrder) {
    overlay->set_active(false);
    Object* above =
        make_button(*canvas, "Sopra", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 100}), "Sopra");
    int above_clicks = 0;
    above->get<Button>()->on_click.add([&] { ++above_clicks; });
    tap_button();
    EXPECT_EQ(above_clicks, 1);
    EXPECT_EQ(clicks, 0);
    above->set_as_first_sibling();
    tap_button();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, GlobalInputBlockDropsTouchesButNotRawInput) {
    overlay->set_active(false);
    h.engine().events().set_input_blocked(true);
    auto p = *h.driver().screen_position("Sotto");
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = p;
    h.engine().input().push(down);
    h.frames(1);
    EXPECT_TRUE(h.engine().input().pointer_down()) << "raw input still reports the pointer";
    InputEvent up(InputEvent::Type::PointerUp);
    up.position = p;
    h.engine().input().push(up);
    h.frames(1);
    EXPECT_EQ(clicks, 0);
    h.engine().events().set_input_blocked(false);
    tap_button();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, BlockingDuringAPressCancelsItsClick) {
    overlay->set_active(false);
    auto p = *h.driver().screen_position("Sotto");
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = p;
    h.engine().input().push(down);
    h.frames(1);
    h.engine().events().set_input_blocked(true);
    h.engine().events().set_input_blocked(false);
    InputEvent up(InputEvent::Type::PointerUp);
    up.position = p;
    h.engine().input().push(up);
    h.frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, CellsScrolledOutOfTheViewportAreNotHit) {
    overlay->set_active(false);
    button->set_active(false);
    Object* sv =
        make_scroll_view(*canvas, "Lista", RectTransform::at({0.5f, 0.5f}, {0, 0}, {700, 300}), "vertical");
    Object* content = scroll_content(*sv);
    int far_clicks = 0;
    for (int i = 0; i < 10; ++i) {
        Object* b =
            make_button(*content, "R" + std::to_string(i), RectTransform::at({0, 1}, {0, 0}, {600, 90}), "");
        if (i == 9)
            b->get<Button>()->on_click.add([&] { ++far_clicks; });
    }
    h.engine().rebuild_layout(sv);
    Rect r9 = content->find("R9")->world_rect();
    ASSERT_LT(r9.y + r9.h, sv->world_rect().y) << "the last row lies below the list";
    Object* hit = h.engine().events().raycast(r9.center());
    EXPECT_EQ(hit, nullptr) << "nothing under the clipped row but the canvas background";
    sv->get<ScrollView>()->set_vertical_normalized_position(0);
    EXPECT_EQ(h.engine().events().raycast(content->find("R9")->world_rect().center()), content->find("R9"));
}
