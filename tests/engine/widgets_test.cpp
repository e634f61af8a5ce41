// Widget events with and without notify, through taps and through code.

#include "app_harness.h"
#include "engine_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_builder.h"

using namespace nubio;

namespace {
// Drives the widgets the way a user would, with taps, drags and typed text sent through the
// harness, and also by direct calls on the components. Every test builds its widgets under one
// stretched canvas, and the harness finds them again by object name or path. Listeners write into
// local counters and lists, so a test can check which events came, in what order, and that the
// calls without notify change state silently. Where a layout or a deferred change is involved, a
// rebuild or a frame has to pass before the result is read.
class WidgetTest : public ::testing::Test {
  protected:
    AppHarness h;
    Object* canvas = nullptr;
    WidgetTest() { canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch()); }
    // Places a rect by its distance from the parent's top left corner, with y growing downwards.
    // Anchor and pivot are both (0, 1), the top left where y grows upwards, so y is negated:
    // at(100, 90) becomes the offset (100, -90). The height is called hh because h is the harness.
    RectTransform at(float x, float y, float w = 300, float hh = 80) {
        return RectTransform::at({0, 1}, {x, -y}, {w, hh}, {0, 1});
    }
};
} // namespace

TEST_F(WidgetTest, ButtonClickDownUpAndInteractable) {
    Object* b = make_button(*canvas, "Conferma", at(100, 100), "Conferma");
    auto* button = b->get<Button>();
    int clicks = 0, downs = 0, ups = 0;
    button->on_click.add([&] { ++clicks; });
    button->on_pointer_down.add([&] { ++downs; });
    button->on_pointer_up.add([&] { ++ups; });
    h.tap("Conferma");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(h.engine().events().selected(), b) << "the pressed button is the selected object";
    button->interactable = false;
    h.tap("Conferma");
    EXPECT_EQ(clicks, 1);
    // The listeners go before the button is enabled again, so the count that stays at 1 comes from
    // the empty list and not from the disabled state.
    button->on_click.remove_all();
    button->interactable = true;
    h.tap("Conferma");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, PressThatLeavesTheButtonDoesNotClick) {
    Object* b = make_button(*canvas, "B", at(100, 100), "B");
    int clicks = 0;
    b->get<Button>()->on_click.add([&] { ++clicks; });
    auto from = h.driver().screen_position("B");
    // The button is 80 high and the drag 300 long, so the release falls outside it whichever way y
    // grows.
    ASSERT_TRUE(h.driver().drag({*from, *from + Vec2{0, 300}}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ToggleGroupNotifyAndWithoutNotify) {
    Object* g = make_panel(*canvas, "Gruppo", at(0, 0, 600, 300));
    auto* group = g->add<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        // T0 alone starts on. The rows are 90 apart and 70 high, which leaves gaps between the tap
        // targets.
        Object* o = make_toggle(*g, "T" + std::to_string(i), at(0, 90.f * i, 400, 70), "Opzione", i == 0);
        t.push_back(o->get<Toggle>());
        // The toggle joins its group before its listener is added, so nothing that joining might
        // cause lands in events.
        t.back()->set_group(group);
        t.back()->on_value_changed.add(
            [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    h.tap("T1");
    // The order matters: the toggle that was on reports going off before the tapped one reports
    // going on.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(t[0]->is_on());
    EXPECT_FALSE(h.visible("T0/Background/Checkmark"));
    h.tap("T1");
    EXPECT_TRUE(t[1]->is_on()) << "the group does not allow all off";
    group->allow_switch_off = true;
    h.tap("T1");
    EXPECT_FALSE(group->any_on());
    // Drops what the earlier taps recorded, such as T1 going off, so the next check sees the
    // silent calls alone.
    events.clear();
    t[2]->set_is_on_without_notify(true);
    t[0]->set_is_on_without_notify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t[2]->is_on()) << "group mates still go off, silently";
    // T0 is still on from the silent call, so this notifying call reports both changes. Mates
    // exclude one another even with allow_switch_off set, which permits none on but not two.
    t[1]->set_is_on(true);
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "1+"}));
}

TEST_F(WidgetTest, DropdownOptionsValueAndList) {
    Object* d = make_dropdown(*canvas, "Classe", at(100, 100, 400, 70), {"Prima", "Seconda"});
    auto* dd = d->get<Dropdown>();
    std::vector<int> seen;
    dd->on_value_changed.add([&](int v) { seen.push_back(v); });
    dd->set_options({"Prima", "Seconda", "Terza"});
    // Index 2 exists only since the third option was added. The silent set still refreshes both
    // the caption and the label object on screen.
    dd->set_value_without_notify(2);
    EXPECT_EQ(dd->caption(), "Terza");
    EXPECT_EQ(h.text("Classe/Label"), "Terza");
    EXPECT_TRUE(seen.empty());
    // 7 is clamped to 2, which is already the value, so the call ends as no change.
    dd->set_value(7);
    EXPECT_EQ(dd->value(), 2) << "clamped to the last option, no change, no event";
    EXPECT_TRUE(seen.empty());
    h.choose("Classe", 1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(dd->caption(), "Seconda");
    // The closed list is checked after a frame, when its object must be gone from the scene as
    // well.
    h.frames(1);
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(h.engine().find("Dropdown List"), nullptr);
    // The value was 1, an index that a single option no longer has, so it falls back to 0.
    dd->set_options({"Unica"});
    EXPECT_EQ(dd->value(), 0);
    // With no option left to point at, the caption must be empty instead of reading past the list.
    dd->clear_options();
    EXPECT_EQ(dd->caption(), "");
}

TEST_F(WidgetTest, InputFieldTypingPasswordLimitsAndEvents) {
    Object* f = make_input_field(*canvas, "Campo", at(100, 100, 500, 70), "Scrivi", ContentType::Password);
    auto* field = f->get<InputField>();
    field->character_limit = 5;
    std::vector<std::string> changes, ends;
    field->on_value_changed.add([&](const std::string& s) { changes.push_back(s); });
    field->on_end_edit.add([&](const std::string& s) { ends.push_back(s); });
    EXPECT_TRUE(h.visible("Campo/Placeholder"));
    // Typing also ends the edit: the one entry in ends is the text already cut to five of its
    // seven letters.
    h.type("Campo", "segreta");
    EXPECT_EQ(field->text(), "segre") << "cut at the character limit";
    // The mask is in the displayed text object, while text() keeps the real characters.
    EXPECT_EQ(h.text("Campo/Text"), "*****");
    EXPECT_FALSE(h.visible("Campo/Placeholder"));
    EXPECT_EQ(ends, (std::vector<std::string>{"segre"}));
    EXPECT_FALSE(field->focused()) << "the edit ends";
    // Empties the field silently, so that the next set_text is the one change recorded after the
    // clear.
    field->set_text_without_notify("");
    changes.clear();
    // In UTF-8 these two letters take four bytes, so a mask counted by bytes would show four
    // marks.
    field->set_text("àè");
    EXPECT_EQ(changes, (std::vector<std::string>{"àè"}));
    EXPECT_EQ(h.text("Campo/Text"), "**") << "one mark per character, not per byte";
}

TEST_F(WidgetTest, InputFieldContentTypesFilterTypedText) {
    // A minus is kept at the front only, so "-12a3-" gives "-123". A decimal keeps its first
    // separator as typed and drops the second, so "3,5.2x" gives "3,52".
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    } cases[] = {
        {ContentType::IntegerNumber, "-12a3-", "-123"},
        {ContentType::DecimalNumber, "3,5.2x", "3,52"},
        {ContentType::Pin, "12-34", "1234"},
        {ContentType::Alphanumeric, "ab c_1", "abc1"},
        {ContentType::Standard, "Ciao, è qui!", "Ciao, è qui!"},
    };
    int i = 0;
    for (auto& c : cases) {
        // Fields of earlier cases stay on the canvas, so each needs its own name for the typing to
        // reach the right one.
        std::string name = "F" + std::to_string(i);
        Object* f = make_input_field(*canvas, name, at(100, 100.f + 90 * i, 500, 70), "", c.type);
        h.type(name, c.typed);
        EXPECT_EQ(f->get<InputField>()->text(), c.kept) << c.typed;
        ++i;
    }
}

TEST_F(WidgetTest, FocusMovesCaretToTheEndAndTappingElsewhereEndsTheEdit) {
    Object* f = make_input_field(*canvas, "Campo", at(100, 100, 500, 70), "");
    auto* field = f->get<InputField>();
    field->set_text("mare");
    int ended = 0;
    field->on_end_edit.add([&](const std::string&) { ++ended; });
    h.tap("Campo");
    EXPECT_TRUE(field->focused());
    // "mare" has four letters, so a caret behind the last one is at 4.
    EXPECT_EQ(field->caret(), 4);
    // The field spans x from 100 to 600, so this point is on bare canvas.
    h.driver().tap_at({1800, 100});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetTest, ScrollGridRebuildScrollbarWheelAndDrag) {
    Object* sv = make_scroll_view(*canvas, "Lista", at(100, 100, 700, 400), "grid");
    Object* content = scroll_content(*sv);
    auto* view = sv->get<ScrollView>();
    for (int i = 0; i < 4; ++i)
        make_button(*content, "C" + std::to_string(i), RectTransform{}, std::to_string(i));
    // Cells get their places from the layout, so it has to run before the scrollbar state or any
    // rect is read.
    h.engine().rebuild_layout(sv);
    EXPECT_FALSE(view->vertical_scrollbar_visible()) << "4 cells fit";
    // At a pitch of 212 no more than three cells fit across 700, so thirty cells need at least ten
    // rows.
    for (int i = 4; i < 30; ++i)
        make_button(*content, "C" + std::to_string(i), RectTransform{}, std::to_string(i));
    h.engine().rebuild_layout(sv);
    EXPECT_TRUE(view->vertical_scrollbar_visible());
    // The normalized position is 1 at the top and 0 at the bottom.
    EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 1.f);
    Rect c0 = content->find("C0")->world_rect();
    Rect c1 = content->find("C1")->world_rect();
    EXPECT_FLOAT_EQ(c1.x - c0.x, 212.f) << "cell 200 + spacing 12";

    InputEvent wheel(InputEvent::Type::Wheel);
    wheel.wheel = {0, -1};
    auto pos = h.driver().screen_position("Lista");
    InputEvent move(InputEvent::Type::PointerMove);
    move.position = *pos;
    // The pointer move is queued ahead of the wheel, so that the wheel step finds the pointer over
    // the list. One frame handles both.
    h.engine().input().push(move);
    h.engine().input().push(wheel);
    h.frames(1);
    EXPECT_LT(view->vertical_normalized_position(), 1.f) << "a wheel step down scrolls down";
    view->set_vertical_normalized_position(0);
    EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 0.f);
    h.drag("Lista", "Lista/Scrollbar Vertical"); // a sideways drag does not move a vertical list
    EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 0.f);
    // Far longer than the content needs, so the position would overshoot 1 without the clamp.
    ASSERT_TRUE(h.driver().drag({*pos, *pos + Vec2{0, -5000}}));
    EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 1.f)
        << "dragging down scrolls back to the top, clamped";
}

TEST_F(WidgetTest, ATextThatFitsItsHeightMakesItsScrollContentAsTallAsItsLines) {
    Object* view = make_scroll_view(*canvas, "Lettura", at(0, 0, 600, 300), "vertical");
    Object* content = scroll_content(*view);
    Object* o = make_text(*content, "Brano", at(0, 0, 100, 50), "", 40, TextAlign::TopLeft);
    auto* t = o->get<Text>();
    // The 50 given as height is just a start value: with this flag the rebuild replaces it by the
    // height of the wrapped lines, which depends on the width and so has to be settled after it.
    t->fit_height = true;
    std::string lungo;
    for (int i = 0; i < 60; ++i)
        lungo += "parola ";
    t->text = lungo;
    h.engine().rebuild_layout(view);
    const float alto = o->rect_size().y;
    EXPECT_GT(alto, 300.f) << "sixty words wrap into more lines than the view shows";
    EXPECT_FLOAT_EQ(alto, t->preferred_height())
        << "one rebuild gives the height at the width the layout set";
    EXPECT_FLOAT_EQ(o->rect_size().x, content->rect_size().x - 16)
        << "the layout gave it the content's width";
    EXPECT_GE(content->rect_size().y, alto);
    EXPECT_TRUE(view->get<ScrollView>()->vertical_scrollbar_visible());
    EXPECT_FALSE(t->overflowing());

    t->text = "breve";
    h.engine().rebuild_layout(view);
    EXPECT_LT(o->rect_size().y, 100.f) << "the height follows the text back down";
    t->fit_height = false;
    t->text = lungo;
    // The long text is back, but with the flag off a frame must leave the height of the short text
    // in place.
    h.frames(1);
    EXPECT_LT(o->rect_size().y, 100.f) << "without the flag the height stays";
}

TEST_F(WidgetTest, TextsThatFitTheirWidthLetARowOfWordsWrapAtTheLineEnd) {
    // A row of words: each text takes the width of its word (26 units per letter with the fixed metrics at
    // size 52), so the row places every word right after the previous one's real width.
    Object* row = make_panel(*canvas, "Riga", at(0, 0, 1900, 100));
    auto* layout = row->add<HorizontalLayout>();
    layout->spacing = 10;
    // The row sets positions but leaves the heights of 80 alone.
    layout->control_child_height = false;
    std::vector<Text*> words;
    for (const char* w : {"il", "gatto", "dorme"}) {
        // The word serves as object name and as text. The name stays when the text changes, so
        // find("gatto") still works later.
        Object* o = make_text(*row, w, at(0, 0, 50, 80), w, 52);
        words.push_back(o->get<Text>());
        words.back()->fit_width = true;
        words.back()->wrap = false;
    }
    h.frames(1);
    EXPECT_FLOAT_EQ(row->find("il")->rect_size().x, 52);
    EXPECT_FLOAT_EQ(row->find("gatto")->rect_size().x, 130);
    EXPECT_FLOAT_EQ(row->find("dorme")->world_rect().x - row->world_rect().x, 52 + 10 + 130 + 10)
        << "the layout places each word after the last one's real width";
    // "lo" is as long as "il" and keeps 52, while the ten letters of "scoiattolo" need 260.
    words[0]->text = "lo";
    words[1]->text = "scoiattolo";
    h.frames(1);
    EXPECT_FLOAT_EQ(row->find("gatto")->rect_size().x, 260) << "the width follows the text";
    EXPECT_FALSE(words[1]->overflowing());
    words[2]->fit_width = false;
    // These 21 characters would need 546, so a width still at the 130 of "dorme" shows that the
    // flag alone drives the resizing.
    words[2]->text = "dormiva profondamente";
    h.frames(1);
    EXPECT_FLOAT_EQ(row->find("dorme")->rect_size().x, 130) << "without the flag the width stays";
}
