/*
 * Turns each frame's input into calls on UI handlers. Hit testing finds the top graphic under a
 * point, and a climb through its parents finds the nearest object with a fitting handler; keys and
 * text go to the selected object instead. dispatch works in a fixed order: Escape for an open
 * list, wheel, press, drag, release, secondary touches, then keys and text. Press, drag and
 * selection state lasts across frames as raw object pointers, so forget has to hear of an object
 * before it is destroyed.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {
// Climbs from an object to the nearest one, itself included, that has a component of type H. The
// loop stops at an object without a parent, so a root is never returned; a null start gives null.
template <class H> Object* handler_object(Object* from) {
    for (Object* o = from; o && o->parent(); o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()))
                return o;
    return nullptr;
}

// Calls f on every H component of one object, in component order; a null object is a no-op, so
// callers pass unset handlers freely.
template <class H, class F> void for_handlers(Object* o, F&& f) {
    if (!o)
        return;
    // Copy first: a handler may add components to the object.
    std::vector<H*> hs;
    for (auto& c : o->components())
        if (auto* h = dynamic_cast<H*>(c.get()))
            hs.push_back(h);
    for (H* h : hs)
        f(*h);
}
} // namespace

void EventSystem::set_selected(Object* object) {
    if (object == selected_)
        return;
    Object* old = selected_;
    // Stored before the callbacks run, so handle_deselect may itself change the selection. The
    // check after it then skips handle_select for an object that is no longer the selected one.
    selected_ = object;
    for_handlers<SelectHandler>(old, [](SelectHandler& h) { h.handle_deselect(); });
    if (selected_ == object)
        for_handlers<SelectHandler>(object, [](SelectHandler& h) { h.handle_select(); });
}

void EventSystem::set_input_blocked(bool blocked) {
    blocked_ = blocked;
    if (blocked && pressing_) {
        // A press under way when input gets blocked is dropped without a click.
        for_handlers<Selectable>(press_handler_, [](Selectable& s) { s.handle_pointer_up({}); });
        // With pressing_ cleared, the eventual release finds no press to finish, even if input is
        // unblocked while the pointer is still held.
        pressing_ = false;
        dragging_ = false;
        press_handler_ = nullptr;
        press_target_ = nullptr;
        drag_handler_ = nullptr;
    }
    // A second finger's press under way is dropped too: its release clicks nothing.
    if (blocked)
        for (SecondaryPress& p : secondary_)
            p.handler = nullptr;
}

Object* EventSystem::raycast(Vec2 p) const {
    Object* hit = nullptr;
    Vec2 c = engine_.canvas_size();
    UiPlacement canvas{{0, 0, c.x, c.y}, {0, 0}, {1, 1}};
    auto visit = [&](Object& o, const UiVisit& v) {
        if (!(o.traits() & kTraitGraphic) || !v.raycasts || !o.is_ui())
            return true;
        if (v.clip && !v.clip->contains(p))
            return true;
        if (!v.placement.world().contains(p))
            return true;
        for (auto& comp : o.components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->raycast_target) {
                // Later hits overwrite earlier ones, so the last match in walking order wins. The
                // persistent root is walked after the scene and therefore takes the hit wherever
                // both have a target.
                hit = &o;
                break;
            }
        return true;
    };
    walk_ui(engine_.scene_root(), canvas, visit);
    walk_ui(engine_.persistent_root(), canvas, visit);
    return hit;
}

void EventSystem::set_open_popup(Object* popup, std::function<void()> close) {
    popup_ = popup;
    close_popup_ = popup ? std::move(close) : std::function<void()>{};
}

std::vector<Object*> EventSystem::reachable_near(Vec2 p) const {
    // The press point and two rings around it as wide as a double click may stray.
    std::vector<Object*> out;
    auto add = [&](Vec2 q) {
        Object* h = handler_object<PointerHandler>(raycast(q));
        if (h && std::find(out.begin(), out.end(), h) == out.end())
            out.push_back(h);
    };
    add(p);
    // Half the square root of 2, which keeps diagonal points on the ring: at radius 24 the offset
    // is about 17 on each axis. With the centre, 17 points are probed, at radii 12 and 24 by
    // default.
    constexpr float kDiagonal = 0.70710678f;
    const Vec2 directions[] = {{1, 0},
                               {-1, 0},
                               {0, 1},
                               {0, -1},
                               {kDiagonal, kDiagonal},
                               {-kDiagonal, kDiagonal},
                               {kDiagonal, -kDiagonal},
                               {-kDiagonal, -kDiagonal}};
    for (float r : {double_click_distance / 2, double_click_distance})
        for (Vec2 d : directions)
            add(p + d * r);
    return out;
}

// True when the press falls within the time and distance of the first one but its handler was not
// recorded then. With the default 0.4 seconds, a first press at 10.0 can cause a drop up to 10.4.
// A press on nothing is not dropped, nor is one after the pair is complete.
bool EventSystem::drops_second_press(Vec2 p, Object* handler) const {
    if (!handler || after_second_press_)
        return false;
    if (engine_.clock().now() - first_press_time_ > double_click_seconds ||
        (p - first_press_position_).length() > double_click_distance)
        return false;
    return std::find(reachable_at_first_press_.begin(), reachable_at_first_press_.end(), handler) ==
           reachable_at_first_press_.end();
}

double EventSystem::wait_before_press(Vec2 p) const {
    if (!drops_second_press(p, handler_object<PointerHandler>(raycast(p))))
        return 0;
    // For a first press at 10.0 and a clock at 10.3, the wait is 0.1 seconds.
    return std::max(0.0, first_press_time_ + double_click_seconds - engine_.clock().now());
}

void EventSystem::dispatch(Input& input) {
    if (blocked_)
        return;
    if (popup_ && input.escape_pressed()) {
        // The open list takes the Escape: the screen behind it keeps its state.
        input.consume_escape();
        // The callback is copied and the popup cleared before the call, so close may register
        // another popup without having it wiped afterwards.
        auto close = close_popup_;
        popup_ = nullptr;
        close_popup_ = {};
        if (close)
            close();
    }
    Vec2 pos = engine_.screen_to_canvas(input.pointer_position());
    PointerEvent ev;
    ev.position = pos;
    ev.press_position = press_position_;

    if (input.wheel().x != 0 || input.wheel().y != 0) {
        Object* target = handler_object<ScrollHandler>(raycast(pos));
        for_handlers<ScrollHandler>(target, [&](ScrollHandler& h) { h.handle_scroll(input.wheel()); });
    }

    bool dropped = false;
    if (input.pointer_down()) {
        const double now = engine_.clock().now();
        // A third quick press is not a second one again: after_second_press_ makes it the first
        // press of a new pair.
        const bool second = !after_second_press_ && now - first_press_time_ <= double_click_seconds &&
                            (pos - first_press_position_).length() <= double_click_distance;
        if (second) {
            // Has to run before the flag is set on the next line, since drops_second_press returns
            // false once after_second_press_ is true.
            dropped = drops_second_press(pos, handler_object<PointerHandler>(raycast(pos)));
            after_second_press_ = true;
        } else {
            first_press_time_ = now;
            first_press_position_ = pos;
            // Recorded before the press is delivered, so it holds what was there before any
            // handler could change the screen.
            reachable_at_first_press_ = reachable_near(pos);
            after_second_press_ = false;
        }
    }

    // A dropped press sets no press state, so its drag and release have nothing to act on either.
    if (input.pointer_down() && !dropped) {
        press_target_ = raycast(pos);
        press_position_ = pos;
        last_position_ = pos;
        pressing_ = true;
        dragging_ = false;
        drag_handler_ = nullptr;
        ev.press_position = pos;
        // Pressing outside the selected object deselects it here; pressing it or a child without
        // its own SelectHandler keeps it. Selecting the new object is left to its handlers.
        Object* select_target = handler_object<SelectHandler>(press_target_);
        if (select_target != selected_)
            set_selected(nullptr);
        press_handler_ = handler_object<PointerHandler>(press_target_);
        for_handlers<PointerHandler>(press_handler_, [&](PointerHandler& h) { h.handle_pointer_down(ev); });
    }

    if (pressing_ && input.pointer_held() && !input.pointer_down()) {
        ev.delta = pos - last_position_;
        // The distance is measured from the press point, and must exceed the threshold: with 10, a
        // move of (6, 8) is exactly 10 and starts no drag.
        if (!dragging_ && (pos - press_position_).length() > drag_threshold) {
            // Looked up from the object pressed, not the one now under the pointer. If there is
            // none, the press stays an ordinary one and can still click.
            drag_handler_ = handler_object<DragHandler>(press_target_);
            if (drag_handler_) {
                dragging_ = true;
                // When one object handles both, it keeps the press and can still get a click after
                // the drag if released over itself.
                if (press_handler_ && press_handler_ != drag_handler_) {
                    // The drag takes over the press: no click for it.
                    for_handlers<PointerHandler>(press_handler_,
                                                 [&](PointerHandler& h) { h.handle_pointer_up(ev); });
                    press_handler_ = nullptr;
                }
                for_handlers<DragHandler>(drag_handler_, [&](DragHandler& h) { h.handle_begin_drag(ev); });
            }
        }
        // The frame that begins a drag also delivers its movement here, right after
        // handle_begin_drag.
        if (dragging_ && ev.delta.length() > 0)
            for_handlers<DragHandler>(drag_handler_, [&](DragHandler& h) { h.handle_drag(ev); });
        last_position_ = pos;
    }

    if (pressing_ && input.pointer_up()) {
        ev.delta = pos - last_position_;
        if (dragging_) {
            // Movement on the release frame is delivered before the drag ends. If the held branch
            // already ran this frame, last_position_ equals pos and nothing is sent twice.
            if (ev.delta.length() > 0)
                for_handlers<DragHandler>(drag_handler_, [&](DragHandler& h) { h.handle_drag(ev); });
            for_handlers<DragHandler>(drag_handler_, [&](DragHandler& h) { h.handle_end_drag(ev); });
        }
        // State is reset before the callbacks, so a handler that blocks input does not trigger a
        // second handle_pointer_up for this press.
        Object* pressed = press_handler_;
        pressing_ = false;
        dragging_ = false;
        press_handler_ = nullptr;
        drag_handler_ = nullptr;
        if (pressed) {
            for_handlers<PointerHandler>(pressed, [&](PointerHandler& h) { h.handle_pointer_up(ev); });
            // Handlers are compared, not raw hits, so sliding between children of one control
            // still clicks, while releasing elsewhere does not.
            if (handler_object<PointerHandler>(raycast(pos)) == pressed)
                for_handlers<PointerHandler>(pressed, [&](PointerHandler& h) { h.handle_click(ev); });
        }
    }

    dispatch_secondary(input);

    for (Key k : input.keys()) {
        if (k == Key::Tab || k == Key::BackTab) {
            move_focus(k == Key::BackTab);
            continue;
        }
        // Checked for every key, because a handler or Tab may have changed the selection. Text
        // follows the keys and goes to whatever is selected by then.
        if (selected_)
            for_handlers<SelectHandler>(selected_, [&](SelectHandler& h) { h.handle_key(k); });
    }
    if (selected_ && !input.text().empty())
        for_handlers<SelectHandler>(selected_, [&](SelectHandler& h) { h.handle_text(input.text()); });
}

std::vector<Object*> EventSystem::focusable_fields() const {
    // The input fields a person could tap now: shown, interactable and not covered (a popup's overlay takes
    // the fields behind it out), in reading order: rows from the top, left to right in a row.
    struct Found {
        Object* object;
        Rect rect;
    };
    std::vector<Found> found;
    Vec2 c = engine_.canvas_size();
    UiPlacement canvas{{0, 0, c.x, c.y}, {0, 0}, {1, 1}};
    auto visit = [&](Object& o, const UiVisit& v) {
        if (!(o.traits() & kTraitSelectable) || !o.is_ui() || v.alpha <= 0 || !v.raycasts)
            return true;
        auto* field = o.get<InputField>();
        if (!field || !field->is_interactable() || field->read_only)
            return true;
        Rect r = v.placement.world();
        // Only the visible part counts, so a half-scrolled field is probed at the centre of what
        // still shows.
        if (v.clip)
            r = v.clip->intersect(r);
        if (r.w <= 0 || r.h <= 0)
            return true;
        Object* hit = raycast(r.center());
        // The hit may be a child graphic of the field, so its ancestors are searched too.
        for (Object* h = hit; h; h = h->parent())
            if (h == &o) {
                found.push_back({&o, r});
                break;
            }
        return true;
    };
    walk_ui(engine_.scene_root(), canvas, visit);
    walk_ui(engine_.persistent_root(), canvas, visit);
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const float row = std::min(a.rect.h, b.rect.h) / 2;
        // y is the bottom edge and points upwards, so y + h is the top and a larger value is
        // higher on screen.
        const float ta = a.rect.y + a.rect.h, tb = b.rect.y + b.rect.h;
        if (std::abs(ta - tb) > row)
            return ta > tb;
        return a.rect.x < b.rect.x;
    });
    std::vector<Object*> out;
    for (const Found& f : found)
        out.push_back(f.object);
    return out;
}

void EventSystem::move_focus(bool backwards) {
    std::vector<Object*> fields = focusable_fields();
    if (fields.empty())
        return;
    const int n = static_cast<int>(fields.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (fields[i] == selected_)
            at = i;
    // Wraps at both ends; adding n - 1 steps back without a negative remainder. With three fields,
    // forward from 2 gives (2 + 1) % 3 = 0 and backward from 0 gives (0 + 2) % 3 = 2.
    int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
    fields[next]->get<InputField>()->focus();
}

void EventSystem::dispatch_secondary(const Input& input) {
    if (!secondary_touches) {
        secondary_.clear();
        return;
    }
    // Touches lifted while input was blocked are forgotten.
    std::erase_if(secondary_, [&](const SecondaryPress& p) {
        return std::none_of(input.touches().begin(), input.touches().end(),
                            [&](const Touch& t) { return t.id == p.id; });
    });
    for (const Touch& t : input.touches()) {
        if (t.id == input.primary_pointer())
            continue;
        const Vec2 pos = engine_.screen_to_canvas(t.position);
        auto known = std::find_if(secondary_.begin(), secondary_.end(),
                                  [&](const SecondaryPress& p) { return p.id == t.id; });
        // A touch that went down and up within one frame arrives as ended only: it is a press too.
        const bool down =
            t.phase == TouchPhase::Began || (t.phase == TouchPhase::Ended && known == secondary_.end());
        // A touch first seen midway, neither begun nor ended, gets an entry without a handler, so
        // lifting it clicks nothing.
        SecondaryPress press = known != secondary_.end() ? *known : SecondaryPress{t.id, nullptr, pos};
        // The entry is taken out here and put back below only while the touch is still down, so an
        // ended touch leaves none behind.
        if (known != secondary_.end())
            secondary_.erase(known);
        PointerEvent ev;
        ev.pointer = t.id;
        ev.position = pos;
        if (down) {
            press.handler = handler_object<PointerHandler>(raycast(pos));
            press.press_position = pos;
            ev.press_position = pos;
            for_handlers<PointerHandler>(press.handler,
                                         [&](PointerHandler& h) { h.handle_pointer_down(ev); });
        }
        ev.press_position = press.press_position;
        if (t.phase != TouchPhase::Ended) {
            secondary_.push_back(press);
            continue;
        }
        if (!press.handler)
            continue;
        for_handlers<PointerHandler>(press.handler, [&](PointerHandler& h) { h.handle_pointer_up(ev); });
        if (handler_object<PointerHandler>(raycast(pos)) == press.handler)
            for_handlers<PointerHandler>(press.handler, [&](PointerHandler& h) { h.handle_click(ev); });
    }
}

// Matches this exact object, not its children, so each destroyed object needs its own call. Links
// are cleared silently: no deselect, pointer-up, end-drag or popup close callback runs.
void EventSystem::forget(Object* object) {
    std::erase(reachable_at_first_press_, object);
    for (SecondaryPress& p : secondary_)
        if (p.handler == object)
            p.handler = nullptr;
    if (popup_ == object) {
        popup_ = nullptr;
        close_popup_ = {};
    }
    if (selected_ == object)
        selected_ = nullptr;
    if (press_target_ == object)
        press_target_ = nullptr;
    if (press_handler_ == object)
        press_handler_ = nullptr;
    if (drag_handler_ == object) {
        drag_handler_ = nullptr;
        // Cleared together with the handler, so the release sends no drag events to the forgotten
        // object.
        dragging_ = false;
    }
}

} // namespace nubio
