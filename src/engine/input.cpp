/*
 * Turns the events queued since the last frame into one frame's input state. begin_frame clears
 * the one-frame values, replays the queue in arrival order and then empties it, while the held
 * flag, primary pointer, position, screen size and quit request carry over. Readers see the new
 * state once it returns, and consume_escape can then withdraw Escape for the rest of that frame.
 */
#include "engine/input.h"

#include <algorithm>

namespace nubio {

void Input::begin_frame() {
    down_ = false;
    up_ = false;
    escape_ = false;
    wheel_ = {};
    keys_.clear();
    text_.clear();
    Vec2 before = position_;
    // Touches that ended last frame go away; the others are stationary until an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_)
        t.phase = TouchPhase::Stationary;
    // Copied before the events run, so a release that resets primary_ to -1 still leaves its id
    // readable this frame.
    frame_primary_ = primary_;
    auto touch = [this](int id) -> Touch* {
        for (auto& t : touches_)
            if (t.id == id)
                return &t;
        return nullptr;
    };
    for (auto& e : queue_) {
        switch (e.type) {
        case InputEvent::Type::PointerDown: {
            Touch* t = touch(e.pointer);
            if (!t) {
                touches_.push_back({e.pointer, e.position, TouchPhase::Began});
            } else {
                t->position = e.position;
                t->phase = TouchPhase::Began;
            }
            // A second finger doesn't take over while the first is held, nor when the first lifts;
            // the next press does.
            if (primary_ < 0 || primary_ == e.pointer) {
                primary_ = e.pointer;
                frame_primary_ = e.pointer;
                down_ = true;
                held_ = true;
                position_ = e.position;
                // Restarts the delta at the press point: from (100, 100), a press at (500, 300)
                // then a move to (510, 300) gives (10, 0), not a jump.
                before = down_ ? position_ : before;
            }
            break;
        }
        case InputEvent::Type::PointerMove: {
            if (Touch* t = touch(e.pointer)) {
                t->position = e.position;
                // A touch that began this frame stays Began even if it also moves.
                if (t->phase == TouchPhase::Stationary)
                    t->phase = TouchPhase::Moved;
            }
            // With nothing pressed, pointer 0 still moves the position, so a mouse can hover.
            if (primary_ == e.pointer || (primary_ < 0 && e.pointer == 0))
                position_ = e.position;
            break;
        }
        case InputEvent::Type::PointerUp: {
            if (Touch* t = touch(e.pointer)) {
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            if (primary_ == e.pointer) {
                primary_ = -1;
                up_ = true;
                held_ = false;
                position_ = e.position;
            }
            break;
        }
        case InputEvent::Type::Wheel:
            wheel_ += e.wheel;
            break;
        case InputEvent::Type::KeyDown:
            keys_.push_back(e.key);
            if (e.key == Key::Escape)
                escape_ = true;
            break;
        case InputEvent::Type::Text:
            text_ += e.text;
            break;
        case InputEvent::Type::Resize:
            screen_size_ = e.size;
            break;
        case InputEvent::Type::Quit:
            quit_ = true;
            break;
        }
    }
    queue_.clear();
    delta_ = position_ - before;
}

// Clears both the flag and the key list, since either one reports Escape.
void Input::consume_escape() {
    escape_ = false;
    std::erase(keys_, Key::Escape);
}

} // namespace nubio
