// Which widget a touch reaches: drawing order, raycast targets, opacity groups, clipping, input block.

#include "app_harness.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"

#include <functional>
#include <optional>
#include <vector>

using namespace nubio;

namespace {
// Each case starts with the overlay lying over the button, so one that needs the button reachable
// must first switch the overlay off or let touches through it. The members are initialised in the
// order they are declared: the harness must come first, then the canvas, because the later
// initialisers use them.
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
    // Presses a point, not a named object: a tap by name refuses a covered button, while these
    // cases need the press to land on whatever is on top. ASSERT_TRUE ends only this helper if it
    // fails, not the test that called it.
    void tap_button() { ASSERT_TRUE(h.driver().tap_at(*h.driver().screen_position("Sotto"))); }
};
} // namespace

TEST_F(HitTest, TransparentOverlayStillCatchesTouchesWhileItIsARaycastTarget) {
    tap_button();
    EXPECT_EQ(clicks, 0);
    // Only the flag changes. The overlay stays active and above the button, so the second tap
    // shows that the flag alone decides.
    overlay->get<Image>()->raycast_target = false;
    tap_button();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, OpacityGroupThatLetsTouchesThroughAndOneThatDisables) {
    auto* group = overlay->add<OpacityGroup>();
    group->blocks_raycasts = false;
    tap_button();
    EXPECT_EQ(clicks, 1);
    // Takes the overlay out of play, so the canvas group is the only thing left that can stop the
    // touch.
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
    // Same rectangle as the first button but created later, hence drawn above it. Only sibling
    // order separates the two.
    Object* above =
        make_button(*canvas, "Sopra", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 100}), "Sopra");
    int above_clicks = 0;
    above->get<Button>()->on_click.add([&] { ++above_clicks; });
    tap_button();
    EXPECT_EQ(above_clicks, 1);
    EXPECT_EQ(clicks, 0);
    // Puts it before the other button in drawing order, so the same point now belongs to the first
    // one.
    above->set_as_first_sibling();
    tap_button();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, GlobalInputBlockDropsTouchesButNotRawInput) {
    overlay->set_active(false);
    h.engine().events().set_input_blocked(true);
    auto p = *h.driver().screen_position("Sotto");
    // Press and release are pushed by hand, with a frame after each, so the raw pointer state can
    // be read while the pointer is still down.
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
    // No frame runs between the two calls, so input is already open again when the release
    // arrives. Setting the block must itself drop the press in progress; a check made only at
    // release time would let the click through.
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
    // The rows are all made at the same spot, and the layout spreads them. Their rectangles mean
    // nothing until it has run.
    h.engine().rebuild_layout(sv);
    // y grows upwards here, so y + h is the row's top edge and the list's own y is its bottom
    // edge.
    Rect r9 = content->find("R9")->world_rect();
    ASSERT_LT(r9.y + r9.h, sv->world_rect().y) << "the last row lies below the list";
    Object* hit = h.engine().events().raycast(r9.center());
    EXPECT_EQ(hit, nullptr) << "nothing under the clipped row but the canvas background";
    // 0 is the bottom end of the list. The row's rectangle is read again afterwards because
    // scrolling has moved it.
    sv->get<ScrollView>()->set_vertical_normalized_position(0);
    EXPECT_EQ(h.engine().events().raycast(content->find("R9")->world_rect().center()), content->find("R9"));
}

// The harness reaches only what a finger could: each case builds one obstacle and names what must be said.
TEST(HarnessFidelity, TapsOnObjectsOffScreenClippedOrCoveredFailNamingTheObject) {
    struct Case {
        const char* what;
        std::function<void(Object& canvas)> build; // makes "Bersaglio" (a button) and its obstacle
        const char* error;                         // "" when the tap must reach it
    };
    // Anchor and pivot are both the bottom-left corner, so `at` is the button's own bottom-left
    // corner in canvas units.
    auto bersaglio = [](Object& parent, Vec2 at, Vec2 size = {300, 100}) {
        return make_button(parent, "Bersaglio", RectTransform::at({0, 0}, at, size, {0, 0}), "Bersaglio");
    };
    const Case cases[] = {
        {"in plain view",
         [&](Object& c) {
             bersaglio(c, {800, 500});
         },
         ""},
        {"right of the canvas",
         [&](Object& c) {
             bersaglio(c, {2000, 500});
         },
         "'Bersaglio' is off screen"},
        {"below the canvas",
         [&](Object& c) {
             bersaglio(c, {800, -300});
         },
         "'Bersaglio' is off screen"},
        // Half out: a finger presses the half that shows.
        {"half past the right edge",
         [&](Object& c) {
             // Spans x 1770 to 2070 on a canvas 1920 wide, so its middle falls exactly on the edge
             // and the tap has to aim at the part that shows.
             bersaglio(c, {1770, 500});
         },
         ""},
        {"scrolled out of its list",
         [&](Object& c) {
             Object* sv = make_scroll_view(
                 c, "Lista", RectTransform::at({0, 0}, {100, 100}, {600, 300}, {0, 0}), "vertical");
             // Nine rows of 90 in a list 300 high: even without gaps the last starts 720 below the
             // list's top at y 400. That is below the screen too, yet the error must name the
             // viewport that clips it.
             for (int i = 0; i < 9; ++i)
                 make_button(*scroll_content(*sv), i == 8 ? "Bersaglio" : "Riga" + std::to_string(i),
                             RectTransform::at({0, 1}, {0, 0}, {580, 90}), "");
         },
         "'Bersaglio' is clipped away by 'Canvas/Lista/Viewport'"},
        {"under a popup",
         [&](Object& c) {
             bersaglio(c, {800, 500});
             make_image(c, "Popup", RectTransform::at({0, 0}, {700, 400}, {600, 400}, {0, 0}), {},
                        {1, 1, 1, 1});
         },
         "'Bersaglio' is covered by 'Canvas/Popup'"},
        {"under its own label, which lets the touch through",
         [&](Object& c) {
             Object* b = bersaglio(c, {800, 500});
             make_text(*b, "Etichetta", RectTransform::stretch(), "Vai", 30);
         },
         ""},
        {"beside a popup that covers only part of it",
         [&](Object& c) {
             bersaglio(c, {800, 500}, {600, 100});
             // The button spans x 800 to 1400 and the popup starts at 1100, the button's middle.
             // The tap is refused although the left half is open: unlike at the screen edge, the
             // uncovered part does not count.
             make_image(c, "Popup", RectTransform::at({0, 0}, {1100, 300}, {400, 400}, {0, 0}), {},
                        {1, 1, 1, 1});
         },
         "'Bersaglio' is covered by 'Canvas/Popup'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case, so the lookup by name can only find this case's button.
        AppHarness h;
        Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
        c.build(*canvas);
        h.engine().rebuild_layout();
        int clicks = 0;
        h.engine().find("Bersaglio")->get<Button>()->on_click.add([&] { ++clicks; });
        Status st = h.driver().tap("Bersaglio");
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(st) << st.error();
            EXPECT_EQ(clicks, 1);
        } else {
            // An unexpected success ends the whole test here, since there would be no error text
            // to look at; the remaining cases then do not run.
            ASSERT_FALSE(st);
            EXPECT_NE(st.error().find(c.error), std::string::npos) << st.error();
            EXPECT_EQ(clicks, 0) << "a refused tap presses nothing";
            EXPECT_FALSE(h.driver().drag("Bersaglio", "Canvas")) << "nor can a drag start there";
        }
    }
}

TEST(HarnessFidelity, WorldPiecesAreReachedOnlyOnScreenAndWhenNothingIsOnTop) {
    AppHarness h;
    h.engine().create_object("Camera")->add<Camera>(); // 10 units high, 17.8 wide
    auto piece = [&](const char* name, Vec3 at, int order) {
        Object* o = h.engine().create_object(name);
        o->transform().position = at;
        o->add<Sprite>()->sorting_order = order;
        o->add<Collider>();
        return o;
    };
    piece("Caramella", {0, 0, 0}, 1);
    // The view reaches about 8.9 units either side of the centre, so x = 12 is outside it.
    piece("Lontana", {12, 0, 0}, 1);
    // Shares its position with the piece made next. Sorting order 5 against 2 puts this one on
    // top, although it was created first.
    Object* lid = piece("Coperchio", {3, 0, 0}, 5);
    piece("Scatola", {3, 0, 0}, 2);
    EXPECT_TRUE(h.driver().tap("Caramella"));
    auto off = h.driver().tap("Lontana");
    ASSERT_FALSE(off);
    EXPECT_NE(off.error().find("'Lontana' is off screen"), std::string::npos) << off.error();
    auto under = h.driver().tap("Scatola");
    ASSERT_FALSE(under);
    EXPECT_NE(under.error().find("covered by 'Coperchio'"), std::string::npos) << under.error();
    lid->set_active(false);
    EXPECT_TRUE(h.driver().tap("Scatola"));

    // The UI is drawn over the world: a popup there takes the press, for a finger and for the harness.
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    make_image(*canvas, "Popup", RectTransform::at({0.5f, 0.5f}, {0, 0}, {400, 400}), {}, {1, 1, 1, 1});
    struct Grab : Component {
        int presses = 0;
        void on_pointer_press() override { ++presses; }
    };
    // Added only now, so the successful tap on this piece earlier is not counted.
    auto* grab = h.engine().find("Caramella")->add<Grab>();
    auto covered = h.driver().tap("Caramella");
    ASSERT_FALSE(covered);
    EXPECT_NE(covered.error().find("covered by 'Canvas/Popup'"), std::string::npos) << covered.error();
    // A tap at a point succeeds whatever lies there, so only the counter can tell who received the
    // press.
    ASSERT_TRUE(h.driver().tap_at(*h.driver().screen_position("Caramella")));
    EXPECT_EQ(grab->presses, 0) << "the press stays on the popup";
}

TEST(HarnessFidelity, AWorldPressIsSeenOnlyInItsFrameAndOnlyWhereNoInterfaceTakesIt) {
    AppHarness h;
    Engine& e = h.engine();
    e.create_object("Camera")->add<Camera>();
    // Read every frame, as a game's update would.
    struct Lettore : Component {
        std::vector<std::optional<Vec2>> visti;
        // Adds one entry a frame, empty or not, so an index into the list is a frame number since
        // the last clear.
        void update(double) override { visti.push_back(Physics::world_press(engine())); }
    };
    auto* lettore = e.create_object("Gioco")->add<Lettore>();
    // Covers the whole screen, yet must not take presses itself, or none would reach the world in
    // this test.
    Object* canvas = make_panel(e.scene_root(), "Canvas", RectTransform::stretch());
    // Covers 400 x 400 from the corner. With 10 world units over 1080, the point {-8, -4.5} lands
    // at about {96, 54}, well inside.
    Object* popup =
        make_image(*canvas, "Popup", RectTransform::at({0, 0}, {0, 0}, {400, 400}, {0, 0}), {}, {1, 1, 1, 1});
    const Camera* cam = Camera::main(e);
    // Runs three frames and returns what each saw: [0] the press, [1] the pointer held, [2] the
    // release. The release also lets the next call begin with a fresh press. The list is returned
    // as a copy, so a later call's clear leaves an earlier result intact.
    auto premi = [&](Vec2 mondo) {
        lettore->visti.clear();
        const Vec2 p = cam->world_to_screen({mondo.x, mondo.y, 0}, e.screen_size());
        e.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
        h.frames(2);
        e.input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p));
        h.frames(1);
        return lettore->visti;
    };

    // On the open world: the point through the camera, in the press's frame only.
    auto visti = premi({2.5f, -1});
    // Must hold before the entries are indexed.
    ASSERT_EQ(visti.size(), 3u);
    ASSERT_TRUE(visti[0]);
    EXPECT_NEAR(visti[0]->x, 2.5f, 1e-3);
    EXPECT_NEAR(visti[0]->y, -1, 1e-3);
    EXPECT_FALSE(visti[1]) << "a held pointer is no new press";
    EXPECT_FALSE(visti[2]);
    // Under the popup in the bottom-left corner the press stays with the interface.
    EXPECT_FALSE(premi({-8, -4.5f})[0]);
    popup->set_active(false);
    EXPECT_TRUE(premi({-8, -4.5f})[0]);
    // While input is blocked nothing reaches the world.
    e.events().set_input_blocked(true);
    EXPECT_FALSE(premi({0, 0})[0]);
    e.events().set_input_blocked(false);
    // Pressing again after the block is lifted shows that the empty result came from the block and
    // not from the point.
    EXPECT_TRUE(premi({0, 0})[0]);
}
