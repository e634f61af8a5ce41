/*
 * Turns each SDL event into at most one engine event, appended to the caller's list; events with
 * no counterpart append nothing. Mouse and touch both become pointer events in drawable pixels
 * with y upwards. The finger map is the only state kept between calls: a touch enters it, motion
 * looks it up and a lift removes it, so events must be passed in the order they arrived.
 */
#include "engine/render/sdl/sdl_input.h"

#include <optional>

namespace nubio {

namespace {

std::optional<Key> map_key(SDL_Keycode k, Uint16 mod) {
    // Ctrl together with Alt or GUI does not count, so Ctrl+Alt+A is not taken for Select All.
    const bool ctrl = (mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_GUI));
    // Tested before the switch, whose Tab case ignores Shift and would return plain Tab.
    if (k == SDLK_TAB && (mod & KMOD_SHIFT))
        return Key::BackTab;
    if (k == SDLK_a && ctrl)
        return Key::SelectAll;
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    default:
        return std::nullopt;
    }
}

// With an 800x600 window on a 1600x1200 drawable, the mouse at (100, 50) becomes (200, 1200 - 100)
// = (200, 1100). A window side of zero gives a scale of 1 instead of a division by zero.
Vec2 mouse_to_pixels(int x, int y, Vec2 window, Vec2 pixels) {
    float sx = window.x > 0 ? pixels.x / window.x : 1;
    float sy = window.y > 0 ? pixels.y / window.y : 1;
    return {float(x) * sx, pixels.y - float(y) * sy};
}

} // namespace

// Returns -1 for an unknown finger unless create is set, so a motion or lift without its touch is
// dropped by translate().
int SdlInputTranslator::finger_id(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!create)
        return -1;
    // The smallest id not in use: ids stay small and a lifted finger's id is given again.
    auto in_use = [this](int k) {
        for (auto& [f, used] : fingers_)
            if (used == k)
                return true;
        return false;
    };
    // Starts at 1 because the mouse is pointer 0. With 1, 2 and 3 down, lifting 2 makes the next
    // new finger 2 again.
    int id = 1;
    while (in_use(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInputTranslator::translate(const SDL_Event& e, Vec2 window, Vec2 pixels,
                                   std::vector<InputEvent>& out) {
    InputEvent ev;
    switch (e.type) {
    case SDL_QUIT:
        ev.type = InputEvent::Type::Quit;
        out.push_back(ev);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's imitation mouse events for them would double every tap.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return;
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
        ev.pointer = 0;
        ev.position = mouse_to_pixels(e.button.x, e.button.y, window, pixels);
        out.push_back(ev);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return;
        ev.type = InputEvent::Type::PointerMove;
        ev.pointer = 0;
        ev.position = mouse_to_pixels(e.motion.x, e.motion.y, window, pixels);
        out.push_back(ev);
        return;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return;
        // SDL negates the deltas when the direction is flipped; the factor turns them back.
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        ev.type = InputEvent::Type::Wheel;
        ev.wheel = {e.wheel.preciseX * dir, e.wheel.preciseY * dir};
        out.push_back(ev);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            return;
        ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                  : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                           : InputEvent::Type::PointerMove;
        ev.pointer = id;
        // SDL gives finger positions as fractions of the window, so the window size is not needed:
        // y = 0.25 on 1200 pixels becomes 900.
        ev.position = {e.tfinger.x * pixels.x, (1.f - e.tfinger.y) * pixels.y};
        // The id is already copied into the event, so the lift still carries it while the next
        // touch may reuse it.
        if (e.type == SDL_FINGERUP)
            fingers_.erase(e.tfinger.fingerId);
        out.push_back(ev);
        return;
    }
    case SDL_KEYDOWN: {
        auto key = map_key(e.key.keysym.sym, e.key.keysym.mod);
        if (!key)
            return;
        // Held Backspace and arrows repeat as in any editor; a held Escape must not close several panels.
        if (e.key.repeat && *key == Key::Escape)
            return;
        ev.type = InputEvent::Type::KeyDown;
        ev.key = *key;
        out.push_back(ev);
        return;
    }
    case SDL_TEXTINPUT:
        ev.type = InputEvent::Type::Text;
        ev.text = e.text.text;
        if (!ev.text.empty())
            out.push_back(ev);
        return;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            ev.type = InputEvent::Type::Resize;
            // Takes the drawable size passed in, as the event's own numbers are in window
            // coordinates.
            ev.size = pixels;
            out.push_back(ev);
        }
        return;
    default:
        return;
    }
}

} // namespace nubio
