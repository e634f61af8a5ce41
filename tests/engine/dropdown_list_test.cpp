// The open list of a dropdown: where it goes in the window, its scrolling by wheel, drag and scrollbar, its
// frame, that nothing covers it, and that Escape closes only it.

#include "app_harness.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_list.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nubio;

namespace {

// Checks the open list of a dropdown in two ways: the placement arithmetic alone on a fixed
// canvas, then live lists worked by taps, wheel, drags and Escape in two window sizes. The fixture
// builds the app at the size given by the test parameter, and its helpers add dropdowns and reach
// into the list that a dropdown has while open. Positions are in canvas units with y growing
// upwards, and the canvas measures 1920 by 1080 at both sizes. Pointer positions are in screen
// pixels and must be converted first.
TEST(DropdownListPlacement, FitsBelowAboveOrTakesTheLargerRoomInsideTheWindow) {
    const Vec2 canvas{1920, 1080};
    struct Case {
        const char* what;
        Rect anchor;
        float wanted;
        // Filled in the order x, width, top, height, upward, scrolls. The top is the upper edge,
        // so the list's bottom lies at top - height.
        DropdownListPlacement expected;
    };
    // With a margin of 8 the list may span y 8 to 1072. Room below is anchor.y - 8, room above
    // 1072 minus the anchor's top edge. In "neither: more room above" these are 492 and 1072 - 570
    // = 502, both short of 800, so the list goes up, is cut to 502 and scrolls. In "no room on
    // either side" each is 32, and the list keeps its 300 and lies over the dropdown, from 1040
    // down to 740.
    const Case cases[] = {
        {"room below", {100, 700, 400, 70}, 300, {100, 400, 700, 300, false, false}},
        {"no room below, room above", {100, 100, 400, 70}, 500, {100, 400, 670, 500, true, false}},
        {"neither: more room above", {100, 500, 400, 70}, 800, {100, 400, 1072, 502, true, true}},
        {"neither: more room below", {100, 600, 400, 70}, 800, {100, 400, 600, 592, false, true}},
        {"taller than the window", {100, 1000, 400, 70}, 2000, {100, 400, 1000, 992, false, true}},
        {"dropdown past the top edge", {100, 1075, 400, 70}, 300, {100, 400, 1072, 300, false, false}},
        {"dropdown past the bottom edge", {100, -50, 400, 70}, 300, {100, 400, 320, 300, true, false}},
        {"dropdown past the right edge", {1700, 500, 400, 70}, 300, {1512, 400, 500, 300, false, false}},
        {"dropdown past the left edge", {-60, 500, 400, 70}, 300, {8, 400, 500, 300, false, false}},
        {"wider than the window", {0, 500, 3000, 70}, 300, {8, 1904, 500, 300, false, false}},
        {"no room on either side", {100, 40, 400, 1000}, 300, {100, 400, 1040, 300, false, false}},
    };
    for (const Case& c : cases) {
        const DropdownListPlacement p = place_dropdown_list(c.anchor, c.wanted, canvas, 8, 100);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(p.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(p.top, c.expected.top) << c.what;
        EXPECT_FLOAT_EQ(p.height, c.expected.height) << c.what;
        EXPECT_EQ(p.upward, c.expected.upward) << c.what;
        EXPECT_EQ(p.scrolls, c.expected.scrolls) << c.what;
        EXPECT_GE(p.top - p.height, 8) << c.what << ": the list's bottom stays in the window";
        EXPECT_LE(p.top, 1072) << c.what << ": the list's top stays in the window";
    }
}

std::vector<std::string> Options(int n) {
    std::vector<std::string> v;
    // Numbered from 0, so the number in an entry's text is also the index that choosing it gives
    // as value.
    for (int i = 0; i < n; ++i)
        v.push_back("Voce " + std::to_string(i));
    return v;
}

struct Window {
    const char* name;
    Vec2 screen;
};

class DropdownListTest : public ::testing::TestWithParam<Window> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
    // a member initialiser. The harness must come before canvas, which is built in its scene.
    AppHarness h{[this] {
        HarnessOptions o;
        o.screen = GetParam().screen;
        return o;
    }()};
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());

    // A dropdown whose top-left corner lies at (x, y) from the canvas' top-left corner.
    Dropdown* Make(float x, float y, int options, int value = 0, const std::string& name = "Menu") {
        // Anchor and pivot are both the top-left corner and y grows upwards, so a distance down
        // from the top is passed as -y.
        Object* o = make_dropdown(*canvas, name, RectTransform::at({0, 1}, {x, -y}, {360, 64}, {0, 1}),
                                  Options(options), value);
        return o->get<Dropdown>();
    }
    // Measures the part with the rows, not the whole list object, which also holds the shadow and
    // the border.
    static Rect Shown(const Dropdown& d) { return d.list()->find("Content")->world_rect(); }
    DropdownList* List(const Dropdown& d) { return d.list()->find("Content")->get<DropdownList>(); }
};

TEST_P(DropdownListTest, ALongListNearEachEdgeLiesInTheWindowAndEveryEntryCanBeTapped) {
    struct Where {
        const char* what;
        float x, y;
    };
    // Thirty rows of 56 units are 1680, more than the window's 1080, so the list has to scroll
    // wherever the dropdown stands.
    const Where places[] = {{"top left", 0, 0},           {"top right", 1560, 20},
                            {"middle", 800, 500},         {"bottom left", 10, 1016},
                            {"bottom right", 1600, 1000}, {"near the top", 600, 150}};
    for (const Where& w : places) {
        // Entry 17 starts 17 * 56 = 952 units down the rows, so it is in view on opening only if
        // the list scrolls to the chosen entry.
        Dropdown* d = Make(w.x, w.y, 30, 17, w.what);
        h.tap(w.what);
        ASSERT_TRUE(d->expanded()) << w.what;
        const Rect r = Shown(*d);
        EXPECT_GE(r.x, 0) << w.what;
        EXPECT_GE(r.y, 0) << w.what;
        EXPECT_LE(r.x + r.w, 1920) << w.what;
        EXPECT_LE(r.y + r.h, 1080) << w.what;
        EXPECT_TRUE(List(*d)->scrolls()) << w.what;
        EXPECT_TRUE(h.visible("Dropdown List/Content/Scrollbar")) << w.what;
        EXPECT_TRUE(h.driver().touch_point("Dropdown List/Content/Item 17: Voce 17"))
            << w.what << ": the chosen entry is in view when the list opens";
        // The loop below starts with the list closed, as each choice leaves it closed again, so
        // choose() has to open it every time.
        h.press_escape();
        for (int i = 0; i < 30; ++i) {
            auto st = h.driver().choose(w.what, i);
            ASSERT_TRUE(st) << w.what << ", entry " << i << ": " << st.error();
            h.frames(1);
            EXPECT_EQ(d->value(), i) << w.what;
            EXPECT_FALSE(d->expanded()) << w.what;
        }
        d->object()->set_active(false);
    }
}

TEST_P(DropdownListTest, AShortListOpensDownwardOrUpwardWhereItFitsWithoutScrolling) {
    Dropdown* high = Make(100, 100, 5, 0, "Alto");
    // Its bottom edge is 1080 - 1000 - 64 = 16 units above the window's, too little for five rows,
    // while 1000 units are free above it.
    Dropdown* low = Make(1000, 1000, 5, 0, "Basso");
    h.tap("Alto");
    const Rect below = Shown(*high);
    EXPECT_NEAR(below.y + below.h, high->object()->world_rect().y, 0.5f) << "downward, under the dropdown";
    EXPECT_NEAR(below.h, 5 * 56 + 8, 0.5f);
    EXPECT_FALSE(List(*high)->scrolls());
    EXPECT_EQ(h.engine().find("Dropdown List/Content/Scrollbar"), nullptr);
    h.press_escape();
    h.tap("Basso");
    const Rect above = Shown(*low);
    EXPECT_NEAR(above.y, low->object()->world_rect().y + 64, 0.5f) << "upward, over the dropdown";
    EXPECT_FALSE(List(*low)->scrolls());
}

TEST_P(DropdownListTest, WheelDragAndScrollbarScrollTheRows) {
    Dropdown* d = Make(800, 500, 40, 0);
    h.tap("Menu");
    DropdownList* list = List(*d);
    ASSERT_TRUE(list->scrolls());
    EXPECT_EQ(list->offset(), 0) << "the first entry chosen: the list starts at the top";
    ASSERT_TRUE(h.driver().scroll("Dropdown List/Content", -3));
    EXPECT_FLOAT_EQ(list->offset(), 3 * 56) << "three rows a three-step wheel";
    // Ten steps back ask for 560 units where only 168 are left, so the offset must stop at 0.
    ASSERT_TRUE(h.driver().scroll("Dropdown List/Content", 10));
    EXPECT_EQ(list->offset(), 0) << "not past the first row";
    ASSERT_TRUE(h.driver().scroll("Dropdown List/Content", -100));
    EXPECT_FLOAT_EQ(list->offset(), list->max_offset()) << "not past the last row";
    EXPECT_TRUE(h.driver().touch_point("Dropdown List/Content/Item 39: Voce 39"));

    // A drag on the rows moves them with the finger and chooses nothing.
    const Vec2 scale = h.engine().canvas_to_screen({1, 1});
    const Rect r = Shown(*d);
    const Vec2 mid = h.engine().canvas_to_screen(r.center());
    // The list stands at its last row, so only a downward drag, which lowers the offset, can move
    // it by the full 200 units.
    ASSERT_TRUE(h.driver().drag({mid, mid + Vec2{0, -200 * scale.y}}));
    EXPECT_NEAR(list->offset(), list->max_offset() - 200, 1);
    EXPECT_TRUE(d->expanded());
    EXPECT_EQ(d->value(), 0);

    // The scrollbar's handle dragged down shows the rows further down.
    const float before = list->offset();
    const Vec2 handle = *h.driver().touch_point("Dropdown List/Content/Scrollbar/Handle");
    // The drag before left the offset 200 units short of its maximum, so there is room for the
    // rows to move further down.
    ASSERT_TRUE(h.driver().drag({handle, handle + Vec2{0, -50 * scale.y}}));
    EXPECT_GT(list->offset(), before + 50) << "the handle moves the rows faster than the finger";
    EXPECT_TRUE(d->expanded());
}

TEST_P(DropdownListTest, TheListHasAFrameAndIsDrawnAndHitAboveEverythingAddedAfterIt) {
    Dropdown* d = Make(100, 100, 4, 0);
    h.tap("Menu");
    Object* list = d->list();
    for (const char* layer : {"Shadow", "Border"}) {
        Object* o = list->find(layer);
        ASSERT_NE(o, nullptr) << layer;
        // Siblings are drawn in order, so a lower index puts a layer beneath the rows.
        EXPECT_LT(o->sibling_index(), list->find("Content")->sibling_index()) << layer << " is drawn first";
        const Rect f = o->world_rect(), c = Shown(*d);
        EXPECT_TRUE(f.x <= c.x && f.y <= c.y && f.x + f.w >= c.x + c.w) << layer << " frames the rows";
    }
    // Controls the screen adds while the list is open, on top of the list's place: on its canvas and on a
    // canvas of their own after it.
    const Rect row = list->find("Content/Item 2: Voce 2")->world_rect();
    int pressed = 0;
    // The first button is a later sibling of the dropdown, the second a later child of the scene
    // root, where the list itself hangs. Both cover the centre of entry 2.
    for (Object* parent : {canvas, &h.engine().scene_root()}) {
        Object* more = make_button(*parent, "Più", RectTransform::at({0, 0}, row.center(), {120, 120}), "+");
        more->get<Button>()->on_click.add([&] { ++pressed; });
    }
    h.frames(1);
    // The list is the last child again although a button was added to the root after it, so it is
    // drawn and hit on top.
    EXPECT_EQ(h.engine().scene_root().child(h.engine().scene_root().child_count() - 1), list);
    h.choose("Menu", 2);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(pressed, 0);
}

TEST_P(DropdownListTest, EscapeClosesTheOpenListOnlyAndTheScreenSeesTheNextOne) {
    struct EscapeProbe : Component {
        int seen = 0;
        // Reads the input in its own update, as a component of the screen would, so an Escape that
        // the list did not keep to itself would be counted.
        void update(double) override { seen += engine().input().escape_pressed() ? 1 : 0; }
    };
    auto* probe = canvas->add<EscapeProbe>();
    Dropdown* d = Make(100, 100, 4, 1);
    h.tap("Menu");
    ASSERT_TRUE(d->expanded());
    h.press_escape();
    EXPECT_FALSE(d->expanded());
    EXPECT_EQ(d->value(), 1) << "Escape chooses nothing";
    EXPECT_EQ(probe->seen, 0) << "the screen did not see the Escape that closed the list";
    // With no list open the same key reaches the probe, and exactly one frame sees it.
    h.press_escape();
    EXPECT_EQ(probe->seen, 1);
}

TEST_P(DropdownListTest, AListWhoseDropdownLeavesTheScreenCloses) {
    // The dropdown gets a panel of its own because its list hangs from the scene root: switching
    // the panel off does not hide the list along with it, so the list has to close itself.
    Object* panel = make_panel(*canvas, "Pannello", RectTransform::stretch());
    Object* o = make_dropdown(*panel, "Menu", RectTransform::at({0.5f, 0.5f}, {0, 0}, {360, 64}), Options(3));
    h.tap("Menu");
    ASSERT_TRUE(o->get<Dropdown>()->expanded());
    panel->set_active(false);
    h.frames(2);
    EXPECT_FALSE(o->get<Dropdown>()->expanded());
    EXPECT_EQ(h.engine().find("Dropdown List"), nullptr);
}

// Runs every TEST_P of the suite once per window. GoogleTest takes only plain names from the
// generator, without spaces or dashes, and they must differ from one another.
INSTANTIATE_TEST_SUITE_P(Windows, DropdownListTest,
                         ::testing::Values(Window{"1920x1080", {1920, 1080}},
                                           Window{"1280x720", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
