/*
 * Feeds hand-made SDL events to SdlInputTranslator and checks the engine events that come out,
 * without opening a window. Small builders fill in only the fields a test needs, and run() passes
 * the events in order through one translator, which matters because the translator remembers which
 * fingers are down. Window size and drawable size differ on purpose, so a position left in window
 * units gives a wrong number.
 */
#include "engine/render/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace nubio {
namespace {

using Type = InputEvent::Type;

// A 100 x 50 window whose drawable is 200 x 100 pixels (a high-density screen).
const Vec2 kWindow{100, 50};
// Twice the window on both axes. A click at (10, 20) becomes (10 * 2, (50 - 20) * 2) = (20, 60),
// with y counted from the bottom.
const Vec2 kPixels{200, 100};

SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives touch positions as fractions of the window, from the top: (0.5, 0.25) becomes (0.5 *
// 200, 0.75 * 100) = (100, 75).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode k, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// Output is appended across all the events, so dropped ones show only as a smaller size, not as
// gaps.
std::vector<InputEvent> run(SdlInputTranslator& t, std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events)
        t.translate(e, kWindow, kPixels, out);
    return out;
}

TEST(SdlInput, MouseIsPointerZeroInDrawablePixelsWithYUp) {
    SdlInputTranslator t;
    auto out = run(t, {mouse_button(SDL_MOUSEBUTTONDOWN, 10, 20), mouse_button(SDL_MOUSEBUTTONUP, 100, 50)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, Type::PointerDown);
    EXPECT_EQ(out[0].pointer, 0);
    EXPECT_EQ(out[0].position, Vec2(20, 60));
    EXPECT_EQ(out[1].type, Type::PointerUp);
    EXPECT_EQ(out[1].position, Vec2(200, 0));
}

TEST(SdlInput, IgnoresOtherButtonsAndMouseEventsMadeFromTouches) {
    SdlInputTranslator t;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // SDL marks mouse events it makes from touches with this id. Letting them through would report
    // one touch twice, as a finger and as pointer 0.
    motion.motion.which = SDL_TOUCH_MOUSEID;
    auto out = run(t, {mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                       mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), motion});
    EXPECT_TRUE(out.empty());
}

TEST(SdlInput, FingersGetSmallIdsThatAreGivenAgainAfterLifting) {
    SdlInputTranslator t;
    // Pointer 0 is the mouse, so fingers count from 1: 9001 gets 1 and 42 gets 2. Lifting 9001
    // frees 1 for finger 7, while 42 keeps its number.
    auto out = run(t, {finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 42, 0, 1),
                       finger(SDL_FINGERMOTION, 42, 0.1f, 1), finger(SDL_FINGERUP, 9001, 0.5f, 0.25f),
                       finger(SDL_FINGERDOWN, 7, 1, 0), finger(SDL_FINGERMOTION, 12345, 0, 0)});
    ASSERT_EQ(out.size(), 5u) << "motion of an unknown finger is dropped";
    EXPECT_EQ(out[0].pointer, 1);
    EXPECT_EQ(out[0].position, Vec2(100, 75));
    EXPECT_EQ(out[1].pointer, 2);
    EXPECT_EQ(out[2].type, Type::PointerMove);
    EXPECT_EQ(out[2].pointer, 2);
    EXPECT_EQ(out[3].type, Type::PointerUp);
    EXPECT_EQ(out[3].pointer, 1);
    EXPECT_EQ(out[4].pointer, 1) << "the freed id is reused";
    EXPECT_EQ(out[4].position, Vec2(200, 100));
    EXPECT_EQ(t.fingers_down(), 2u);
}

TEST(SdlInput, KeysTextWheelResizeAndQuit) {
    struct Case {
        SDL_Event event;
        std::optional<Key> key; // for key events: the expected key, none when dropped
    };
    // Auto-repeat passes for Backspace, so holding it keeps deleting, but is dropped for Escape. A
    // plain letter gives no key event, and Ctrl+A stops being a shortcut once Alt is held too.
    const Case keys[] = {
        {key(SDLK_ESCAPE), Key::Escape},
        {key(SDLK_AC_BACK), Key::Escape},
        {key(SDLK_ESCAPE, true), std::nullopt},
        {key(SDLK_BACKSPACE, true), Key::Backspace},
        {key(SDLK_KP_ENTER), Key::Return},
        {key(SDLK_RETURN), Key::Return},
        {key(SDLK_DELETE), Key::Delete},
        {key(SDLK_a), std::nullopt},
        // Desktop habits: Tab and Shift+Tab between fields, Ctrl+A selects a field's text.
        {key(SDLK_TAB), Key::Tab},
        {key(SDLK_TAB, false, KMOD_LSHIFT), Key::BackTab},
        {key(SDLK_a, false, KMOD_LCTRL), Key::SelectAll},
        {key(SDLK_a, false, KMOD_RCTRL), Key::SelectAll},
        {key(SDLK_a, false, KMOD_LCTRL | KMOD_LALT), std::nullopt},
    };
    for (const Case& c : keys) {
        SdlInputTranslator t;
        auto out = run(t, {c.event});
        if (!c.key) {
            EXPECT_TRUE(out.empty()) << c.event.key.keysym.sym;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.event.key.keysym.sym;
        EXPECT_EQ(out[0].type, Type::KeyDown);
        EXPECT_EQ(out[0].key, *c.key);
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "è");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set; the whole-step y stays 0, so the expected -1 can come from
    // nowhere else.
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    // The event carries no size here, so the expected one must be the drawable size handed to
    // translate().
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SdlInputTranslator t;
    auto out = run(t, {text, wheel, resize, quit});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].text, "è");
    EXPECT_EQ(out[1].wheel, Vec2(0, -1)) << "a flipped wheel is turned back";
    EXPECT_EQ(out[2].type, Type::Resize);
    EXPECT_EQ(out[2].size, kPixels);
    EXPECT_EQ(out[3].type, Type::Quit);
}

} // namespace
} // namespace nubio
