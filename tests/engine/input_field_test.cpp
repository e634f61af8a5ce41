// The desktop habits of input fields (Return confirms a form from its last field, Tab and Shift+Tab move
// between fields, Ctrl+A selects) and one-line fields that keep long text inside and the caret in view.

#include "app_harness.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/utf8.h"

#include <gtest/gtest.h>

using namespace nubio;

namespace {

class InputFieldTest : public ::testing::Test {
  protected:
    AppHarness h;
    Object* canvas = nullptr;
    InputFieldTest() { canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch()); }
    RectTransform at(float x, float y, float w = 500, float hh = 70) {
        return RectTransform::at({0, 1}, {x, -y}, {w, hh}, {0, 1});
    }
    InputField* field(const std::string& name, float x, float y, ContentType type = ContentType::Standard) {
        return make_input_field(*canvas, name, at(x, y), "", type)->get<InputField>();
    }
    void key(Key k) { h.driver().press_key(k); }
    InputField* focused() {
        Object* s = h.engine().events().selected();
        return s ? s->get<InputField>() : nullptr;
    }
};

TEST_F(InputFieldTest, ReturnInAFormsLastFieldPressesItsConfirmButtonOnce) {
    InputField* email = field("Email", 100, 100);
    InputField* password = field("Password", 100, 200);
    Object* confirm = make_button(*canvas, "Accedi", at(100, 300), "Accedi");
    int clicks = 0;
    confirm->get<Button>()->on_click.add([&] { ++clicks; });
    password->submit = confirm;

    h.tap("Email");
    key(Key::Return);
    EXPECT_FALSE(email->focused());
    EXPECT_EQ(clicks, 0) << "Return in an earlier field only ends its edit";
    h.type("Password", "segreta");
    EXPECT_EQ(clicks, 0) << "typing and going on to the next control confirms nothing";
    h.tap("Password");
    key(Key::Return);
    EXPECT_FALSE(password->focused());
    EXPECT_EQ(clicks, 1);

    // A confirm button that cannot be pressed by hand is not pressed by Return either.
    confirm->get<Button>()->interactable = false;
    h.tap("Password");
    key(Key::Return);
    confirm->get<Button>()->interactable = true;
    confirm->set_active(false);
    h.tap("Password");
    key(Key::Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputFieldTest, TabAndShiftTabMoveThroughTheFieldsAPersonCouldTapInReadingOrder) {
    // Made out of reading order on purpose; one field is hidden and one lies under a popup's overlay.
    InputField* below = field("Sotto", 100, 300);
    InputField* right = field("Destra", 700, 100);
    InputField* left = field("Sinistra", 100, 104);
    field("Nascosto", 100, 500)->object()->set_active(false);
    InputField* covered = field("Coperto", 100, 700);
    make_image(*canvas, "Velo", at(0, 650, 1920, 200), {}, {0, 0, 0, 0.4f});
    std::vector<std::string> ended;
    for (InputField* f : {below, right, left, covered})
        f->on_end_edit.add([&, f](const std::string&) { ended.push_back(f->object()->name()); });

    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        key(Key::Tab);
        order.push_back(focused() ? focused()->object()->name() : "-");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Sinistra", "Destra", "Sotto", "Sinistra"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Sinistra", "Destra", "Sotto"})) << "each move ends an edit";
    key(Key::BackTab);
    EXPECT_EQ(focused(), below) << "Shift+Tab from the first goes round to the last";
    key(Key::BackTab);
    EXPECT_EQ(focused(), right);
    EXPECT_FALSE(covered->focused());
}

TEST_F(InputFieldTest, CtrlASelectsTheTextAndTheNextKeyActsOnTheSelection) {
    struct Case {
        ContentType type;
        const char* before;
        std::vector<Key> keys;
        const char* typed;
        const char* after;
        int caret;
    } cases[] = {
        {ContentType::Standard, "mario.rossi", {}, "anna", "anna", 4},
        {ContentType::Standard, "mario.rossi", {Key::Backspace}, "", "", 0},
        {ContentType::Standard, "mario.rossi", {Key::Delete}, "x", "x", 1},
        {ContentType::Standard, "mare", {Key::Left}, "il ", "il mare", 3},
        {ContentType::Standard, "mare", {Key::End}, "!", "mare!", 5},
        // The sign rule of a number field looks at the text the typing leaves, not at the one it replaces.
        {ContentType::IntegerNumber, "-12", {}, "-5", "-5", 2},
        // A character the field refuses leaves the text and its selection as they were.
        {ContentType::IntegerNumber, "42", {}, "x", "42", 2},
    };
    int i = 0;
    for (const auto& c : cases) {
        const std::string name = "F" + std::to_string(i++);
        InputField* f = field(name, 100, 100.f + 80 * i, c.type);
        f->set_text(c.before);
        h.tap(name);
        key(Key::SelectAll);
        EXPECT_TRUE(f->has_selection()) << name;
        EXPECT_EQ(f->selection(), (std::pair<int, int>{0, int(utf8_decode(c.before).size())})) << name;
        for (Key k : c.keys)
            key(k);
        if (*c.typed) {
            h.engine().input().push(InputEvent::typed(c.typed));
            h.frames(1);
        }
        EXPECT_EQ(f->text(), c.after) << name << ": " << c.before;
        EXPECT_EQ(f->caret(), c.caret) << name;
        key(Key::Return);
    }
}

// Pixels of a canvas rectangle, as the draw list holds them (top-left origin).
Rect ToPixels(Engine& e, const Rect& r) {
    float s = e.ui_scale();
    return {r.x * s, (1080 - (r.y + r.h)) * s, r.w * s, r.h * s};
}

TEST_F(InputFieldTest, LongTextStaysInsideTheFieldAndTheCaretInView) {
    // The harness measures 15 units a character at size 30: 40 characters are 600 units in a box of 460.
    InputField* f = field("Email", 100, 100);
    const std::string text(40, 'm');
    h.tap("Email");
    h.engine().input().push(InputEvent::typed(text));
    h.frames(1);
    const Rect box = f->text_component->world_rect();
    const Rect box_px = ToPixels(h.engine(), box);
    const Rect field_px = ToPixels(h.engine(), f->object()->world_rect());
    auto drawn = [&] {
        struct Out {
            std::optional<DrawText> text;
            std::optional<DrawImage> caret;
        } out;
        for (auto& cmd : h.engine().build_draw_list().commands) {
            if (auto* t = std::get_if<DrawText>(&cmd); t && t->text == text)
                out.text = *t;
            if (auto* d = std::get_if<DrawImage>(&cmd); d && d->rect.w == 3)
                out.caret = *d;
        }
        return out;
    };
    auto inside = [](const Rect& r, const Rect& in) {
        return r.x >= in.x - 0.01f && r.y >= in.y - 0.01f && r.x + r.w <= in.x + in.w + 0.01f &&
               r.y + r.h <= in.y + in.h + 0.01f;
    };

    auto d = drawn();
    ASSERT_TRUE(d.text && d.caret);
    ASSERT_TRUE(d.text->clip);
    EXPECT_EQ(*d.text->clip, box_px) << "the text is cut at the field's text box";
    EXPECT_LT(d.text->position.x, box_px.x) << "scrolled: its start is out of view";
    EXPECT_TRUE(inside(d.caret->rect, box_px)) << "the caret after the last letter is in view";
    EXPECT_NEAR(d.caret->rect.x, box_px.x + box_px.w - 6, 1.5) << "a little room after it";

    key(Key::Home);
    d = drawn();
    EXPECT_FLOAT_EQ(f->scroll(), 0);
    EXPECT_NEAR(d.text->position.x, box_px.x, 0.01) << "back at the start";
    EXPECT_NEAR(d.caret->rect.x, box_px.x, 0.01);
    for (int i = 0; i < 35; ++i)
        key(Key::Right);
    d = drawn();
    EXPECT_TRUE(inside(d.caret->rect, box_px)) << "the caret moving right pulls the text along";
    EXPECT_TRUE(inside(d.caret->rect, field_px));

    // Not being edited, the field shows its start, still cut at its box.
    key(Key::Return);
    d = drawn();
    EXPECT_FLOAT_EQ(f->scroll(), 0);
    EXPECT_FALSE(d.caret);
    EXPECT_NEAR(d.text->position.x, box_px.x, 0.01);
    EXPECT_EQ(*d.text->clip, box_px);
    EXPECT_FALSE(f->text_component->get<Text>()->wrap) << "one line, never wrapped below the field";
}

} // namespace
