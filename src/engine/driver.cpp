/*
 * Operates the engine as a person with a pointer and a keyboard would: it finds objects by path,
 * works out where they can be touched, queues input events and steps frames so that the engine
 * takes them in. Actions on a named object go through touch_point(), which fails with the reason
 * when the object is inactive, out of view or covered. Time moves on only in frames() and
 * run_until(), in steps of dt_, so an action has run its frames by the time it returns.
 */
#include "engine/driver.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_walk.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/world_text.h"

#include <algorithm>
#include <cmath>

namespace nubio {

// dt_ must be above zero: advance() divides by it, and run_until() would never reach its time
// limit with steps of 0.
Driver::Driver(Engine& engine, double frame_dt) : engine_(engine), dt_(frame_dt > 0 ? frame_dt : 1.0 / 60) {}

// Returns null when nothing matches. The second search takes a plain name; a path with a '/' does
// not get one.
Object* Driver::find(std::string_view path) const {
    if (Object* o = engine_.find(path))
        return o;
    // With no active object of that name, the first inactive one (so that "hidden" can be checked).
    if (path.find('/') == std::string_view::npos)
        for (Object* root : {&engine_.scene_root(), &engine_.persistent_root()})
            if (Object* o = root->find_descendant(path, false))
                return o;
    return nullptr;
}

// Asks only that the object is active. Unlike touch_point() it accepts one that is covered or off
// screen, which is enough for the end of a drag.
Result<Vec2> Driver::screen_position(std::string_view path) const {
    Object* o = find(path);
    if (!o)
        return Result<Vec2>::fail("no object '" + std::string(path) + "'");
    if (!o->active_in_hierarchy())
        return Result<Vec2>::fail("object '" + std::string(path) + "' is not active");
    return Result<Vec2>::ok(centre_on_screen(*o));
}

// Gives screen pixels for both kinds of object: UI rectangles are converted from canvas units,
// world positions go through the main camera.
Vec2 Driver::centre_on_screen(const Object& o) const {
    if (o.is_ui())
        return engine_.canvas_to_screen(o.world_rect().center());
    Vec2 screen = engine_.screen_size();
    Vec3 w = o.world_position();
    if (Camera* cam = Camera::main(engine_))
        return cam->world_to_screen(w, screen);
    // Without a camera the screen height spans 10 world units around the origin. On a screen 1000
    // pixels high u is 0.01, so a world y of 2 lands at 200 + 500 = 700.
    float u = 10.f / screen.y;
    return Vec2{w.x / u + screen.x / 2, w.y / u + screen.y / 2};
}

namespace {
// Whether the two objects lie on one line of the tree (one is the other or an ancestor of it): a touch that
// lands on a button's label, or on the button of a label, reaches what the path names.
bool same_line(const Object* a, const Object* b) {
    return a->is_descendant_of(b) || b->is_descendant_of(a);
}

bool on_screen(Vec2 p, Vec2 screen) {
    return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

// The top-most UI touch target at a canvas point that is drawn after target and lies outside its line:
// what a finger at that point would press instead of target.
Object* cover_above(Engine& engine, const Object& target, Vec2 p) {
    // Stays false until the walk meets target, so whatever is visited earlier, and thus drawn
    // below it, is not counted as a cover.
    bool passed = false;
    Object* cover = nullptr;
    Vec2 c = engine.canvas_size();
    UiPlacement canvas{{0, 0, c.x, c.y}, {0, 0}, {1, 1}};
    auto visit = [&](Object& o, const UiVisit& v) {
        if (&o == &target) {
            passed = true;
            return true;
        }
        if (!passed || !(o.traits() & kTraitGraphic) || !v.raycasts || !o.is_ui())
            return true;
        // Leaves out graphics that are clipped away at the point, that do not reach it, or that
        // are on target's own line, such as a button's label.
        if ((v.clip && !v.clip->contains(p)) || !v.placement.world().contains(p) || same_line(&o, &target))
            return true;
        for (auto& comp : o.components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->raycast_target) {
                // Leaves just the component loop. The walk goes on, and a later hit replaces this
                // one, so the last one drawn is reported.
                cover = &o;
                break;
            }
        return true;
    };
    walk_ui(engine.scene_root(), canvas, visit);
    // passed and cover carry over from the first walk, so a persistent object can cover a target
    // in the scene.
    walk_ui(engine.persistent_root(), canvas, visit);
    return cover;
}

std::string where(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}
} // namespace

Result<Vec2> Driver::touch_point(std::string_view path) const {
    Object* o = find(path);
    if (!o)
        return Result<Vec2>::fail("no object '" + std::string(path) + "'");
    return touch_point(*o, path);
}

// Returns screen pixels. A world object is tested at its centre; a UI object is tested at the
// centre of the part that is left in view, in canvas units until the last line.
Result<Vec2> Driver::touch_point(const Object& o, std::string_view name) const {
    using R = Result<Vec2>;
    const std::string who = "'" + std::string(name) + "'";
    if (!o.active_in_hierarchy())
        return R::fail(who + " is not active");
    const Vec2 screen = engine_.screen_size();
    if (!o.is_ui()) {
        const Vec2 at = centre_on_screen(o);
        if (!on_screen(at, screen))
            return R::fail(who + " is off screen, at " + where(at) + " of the " + where(screen) + " screen");
        // UI is asked before the colliders: a UI object at the point counts as a cover for a world
        // object.
        if (Object* ui = engine_.events().raycast(engine_.screen_to_canvas(at)))
            return R::fail(who + " is covered by '" + ui->path() + "'");
        // Finding no collider here is not a failure, so a world object without one can still be
        // aimed at.
        if (Collider* c = Physics::raycast_screen(engine_, at); c && !same_line(c->object(), &o))
            return R::fail(who + " is covered by '" + c->object()->path() + "'");
        return R::ok(at);
    }
    const Rect rect = o.world_rect();
    // Shrinks to what the clipping ancestors and the canvas leave in view. A rectangle from y 0 to
    // 100 in a clip from 60 to 300 keeps 60 to 100, so the touch goes to y 80 instead of the
    // clipped centre at 50.
    Rect visible = rect;
    // Starts at the parent, because an object's own clip trait does not cut its own rectangle
    // here.
    for (const Object* a = o.parent(); a; a = a->parent())
        if ((a->traits() & kTraitClip) && a->is_ui()) {
            visible = visible.intersect(a->world_rect());
            if (visible.w <= 0 || visible.h <= 0)
                return R::fail(who + " is clipped away by '" + a->path() + "' (scrolled out of view?)");
        }
    const Vec2 canvas = engine_.canvas_size();
    visible = visible.intersect({0, 0, canvas.x, canvas.y});
    if (visible.w <= 0 || visible.h <= 0)
        return R::fail(who + " is off screen: its rectangle " + where(rect.min()) + " to " +
                       where(rect.max()) + " lies outside the " + where(canvas) + " canvas");
    const Vec2 centre = visible.center();
    if (Object* hit = cover_above(engine_, o, centre))
        return R::fail(who + " is covered by '" + hit->path() + "' at " + where(centre));
    return R::ok(engine_.canvas_to_screen(centre));
}

void Driver::wait_to_press(Vec2 screen_pixels) {
    // A person reaching for a control that has just appeared under the finger takes longer than a double
    // click, which would drop the press.
    if (double wait = engine_.events().wait_before_press(engine_.screen_to_canvas(screen_pixels)); wait > 0)
        advance(wait);
}

Status Driver::tap(std::string_view path) {
    auto p = touch_point(path);
    if (!p)
        return Status::failure("tap: " + p.error());
    return tap_at(*p);
}

// The press gets a frame of its own, then the time passes, then the release gets two frames.
// Holding for 0.5 s at 60 frames a second takes 1 + 30 + 2 = 33 frames, besides a wait before the
// press.
Status Driver::hold(std::string_view path, double seconds) {
    auto p = touch_point(path);
    if (!p)
        return Status::failure("hold: " + p.error());
    wait_to_press(*p);
    // The move comes first so that the pointer is already at the point when the press arrives.
    InputEvent move(InputEvent::Type::PointerMove);
    move.position = *p;
    engine_.input().push(move);
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = *p;
    engine_.input().push(down);
    frames(1);
    advance(seconds);
    InputEvent up(InputEvent::Type::PointerUp);
    up.position = *p;
    engine_.input().push(up);
    frames(2);
    return Status::success();
}

// Checks just that the point is on the screen; whatever lies there receives the press. tap() is
// the one that looks for covers first.
Status Driver::tap_at(Vec2 p) {
    if (Vec2 screen = engine_.screen_size(); !on_screen(p, screen))
        return Status::failure("tap: the point " + where(p) + " is off the " + where(screen) + " screen");
    wait_to_press(p);
    InputEvent move(InputEvent::Type::PointerMove);
    move.position = p;
    engine_.input().push(move);
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = p;
    engine_.input().push(down);
    // Press and release go into different frames, so the engine sees the pointer held down in
    // between.
    frames(1);
    InputEvent up(InputEvent::Type::PointerUp);
    up.position = p;
    engine_.input().push(up);
    frames(2);
    return Status::success();
}

// Taps the field to focus it, empties it key by key, sends the new text as one event and ends the
// edit. The old content is replaced, not added to.
Status Driver::type(std::string_view path, std::string_view text) {
    Object* o = find(path);
    if (!o)
        return Status::failure("type: no object '" + std::string(path) + "'");
    auto* field = o->get<InputField>();
    if (!field)
        return Status::failure("type: '" + std::string(path) + "' is not an input field");
    if (auto st = tap(path); !st)
        return st;
    if (!field->focused())
        return Status::failure("type: '" + std::string(path) +
                               "' did not take the focus (covered or not interactable?)");
    // The size in bytes is the upper limit of the presses. The loop ends sooner once the field is
    // empty, and a field that ignores Backspace cannot keep it running.
    int n = static_cast<int>(field->text().size());
    // The caret must be at the end, since Backspace removes what stands before it. Clearing "abc"
    // this way takes End and up to three Backspaces, one frame apiece.
    press_key(Key::End);
    for (int i = 0; i < n && !field->text().empty(); ++i)
        press_key(Key::Backspace);
    InputEvent t(InputEvent::Type::Text);
    t.text = std::string(text);
    engine_.input().push(t);
    frames(1);
    // The edit ends as when a person goes on to the next control: without Return, which would also press a
    // form's confirm button from its last field.
    field->unfocus();
    frames(1);
    return Status::success();
}

// Runs one frame per key, so keys sent in a row are not bunched into the same frame.
void Driver::press_key(Key key) {
    InputEvent e(InputEvent::Type::KeyDown);
    e.key = key;
    engine_.input().push(e);
    frames(1);
}

Status Driver::press_escape() {
    press_key(Key::Escape);
    frames(1);
    return Status::success();
}

// The start must be touchable, but the end may be covered or off screen.
Status Driver::drag(std::string_view from, std::string_view to, double seconds) {
    auto b = screen_position(to);
    if (!b)
        return Status::failure("drag: " + b.error());
    return drag_to(from, *b, seconds);
}

Status Driver::drag_to(std::string_view from, Vec2 target, double seconds) {
    auto a = touch_point(from);
    if (!a)
        return Status::failure("drag: " + a.error());
    // One move a frame: at least 8, or as many as the frames of the time asked for.
    const int passi = std::max(8, static_cast<int>(std::ceil(seconds / dt_ - 1e-6)));
    // Holds both ends, so there is one point more than there are moves. At 60 frames a second 0.5
    // s gives 30 moves and 31 points; 0.1 s would give 6 and is raised to 8.
    std::vector<Vec2> pts;
    for (int i = 0; i <= passi; ++i)
        pts.push_back(*a + (target - *a) * (static_cast<float>(i) / static_cast<float>(passi)));
    return drag(pts);
}

// Presses at the first point, moves to the others one frame at a time and releases at the last. A
// single point makes a press and a release without a move.
Status Driver::drag(const std::vector<Vec2>& points) {
    if (points.empty())
        return Status::failure("drag: no points");
    // The press must land on the screen; a held mouse may then leave the window.
    if (Vec2 screen = engine_.screen_size(); !on_screen(points.front(), screen))
        return Status::failure("drag: the press at " + where(points.front()) + " is off the " +
                               where(screen) + " screen");
    wait_to_press(points.front());
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = points.front();
    engine_.input().push(down);
    frames(1);
    // Point 0 was used by the press, so the moves begin at 1.
    for (std::size_t i = 1; i < points.size(); ++i) {
        InputEvent m(InputEvent::Type::PointerMove);
        m.position = points[i];
        engine_.input().push(m);
        frames(1);
    }
    InputEvent up(InputEvent::Type::PointerUp);
    up.position = points.back();
    engine_.input().push(up);
    frames(2);
    return Status::success();
}

Status Driver::scroll(std::string_view path, float steps) {
    auto p = touch_point(path);
    if (!p)
        return Status::failure("scroll: " + p.error());
    // The wheel event is given no position here, so the pointer is moved over the target first.
    InputEvent move(InputEvent::Type::PointerMove);
    move.position = *p;
    engine_.input().push(move);
    engine_.input().push(InputEvent::wheel_steps({0, steps}));
    frames(2);
    return Status::success();
}

// Scrolls whatever lies under the point, with no check for covers.
Status Driver::scroll_at(Vec2 p, float steps) {
    if (Vec2 screen = engine_.screen_size(); !on_screen(p, screen))
        return Status::failure("scroll: the point " + where(p) + " is off the " + where(screen) + " screen");
    InputEvent move(InputEvent::Type::PointerMove);
    move.position = p;
    engine_.input().push(move);
    engine_.input().push(InputEvent::wheel_steps({0, steps}));
    frames(2);
    return Status::success();
}

// from and to are the distances between two fingers, in pixels, set level on both sides of centre.
// With centre x 400, from 100 and to 200, they start at 350 and 450 and end at 300 and 500.
Status Driver::pinch(Vec2 centre, float from, float to) {
    const Vec2 screen = engine_.screen_size();
    auto fingers = [&](float gap) { return std::pair{centre - Vec2{gap / 2, 0}, centre + Vec2{gap / 2, 0}}; };
    // Testing the two end distances is enough: the steps between them stay within the wider one.
    for (float gap : {from, to}) {
        auto [a, b] = fingers(gap);
        if (!on_screen(a, screen) || !on_screen(b, screen))
            return Status::failure("pinch: a finger at " + where(a) + " or " + where(b) + " is off the " +
                                   where(screen) + " screen");
    }
    auto push = [&](InputEvent::Type t, int id, Vec2 p) {
        engine_.input().push(InputEvent::pointer_event(t, p, id));
    };
    auto [a, b] = fingers(from);
    // The ids 1 and 2 tell the fingers apart through the gesture. Both presses are queued before
    // the frame runs, so they arrive together.
    push(InputEvent::Type::PointerDown, 1, a);
    push(InputEvent::Type::PointerDown, 2, b);
    frames(1);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Spreads the change evenly over the steps: from 100 to 200 the distance grows by 12.5 a
        // frame and reaches exactly 200 at the eighth.
        auto [p, q] = fingers(from + (to - from) * static_cast<float>(i) / kSteps);
        push(InputEvent::Type::PointerMove, 1, p);
        push(InputEvent::Type::PointerMove, 2, q);
        frames(1);
    }
    auto [p, q] = fingers(to);
    push(InputEvent::Type::PointerUp, 1, p);
    push(InputEvent::Type::PointerUp, 2, q);
    frames(2);
    return Status::success();
}

// Picks an option the way a person does: opens the list if it is closed, scrolls to the row and
// taps it. It fails when the index is out of range, the list does not open or the row cannot be
// touched.
Status Driver::choose(std::string_view path, int index) {
    Object* o = find(path);
    auto* dd = o ? o->get<Dropdown>() : nullptr;
    if (!dd)
        return Status::failure("choose: '" + std::string(path) + "' is not a dropdown");
    if (index < 0 || index >= static_cast<int>(dd->options().size()))
        return Status::failure("choose: option " + std::to_string(index) + " out of range");
    if (!dd->expanded())
        if (auto st = tap(path); !st)
            return st;
    if (!dd->list())
        return Status::failure("choose: the list of '" + std::string(path) + "' did not open");
    // Must match the row's name exactly: index 2 with the option "Rome" looks for "Item 2: Rome".
    // The index keeps options with the same text apart.
    std::string item = "Item " + std::to_string(index) + ": " + dd->options()[index];
    // By name among the rows: an option may hold a '/' ("Compl. di compagnia/unione").
    Object* content = dd->list()->find_child("Content");
    Object* it = content ? content->find_child(item) : nullptr;
    if (!it)
        return Status::failure("choose: no list item '" + item + "'");
    // A list too long for the window scrolls: the wheel over it brings the item into view, as a person would.
    {
        const Vec2 over = engine_.canvas_to_screen(content->world_rect().center());
        // One wheel step and one frame per pass, with at most one pass more than there are
        // options. If the row is still out of view after that, touch_point() below decides whether
        // it can be tapped.
        for (std::size_t step = 0; step <= dd->options().size(); ++step) {
            // Both rectangles are read again in each pass, since the frame before may have moved
            // them.
            const Rect shown = content->world_rect();
            const Rect row = it->world_rect();
            // Half a unit of slack absorbs rounding. With 0 to 200 shown, a row from 180 to 210
            // sticks out, and as 180 is past the middle at 100 the wheel turns by +1.
            if (row.y >= shown.y - 0.5f && row.y + row.h <= shown.y + shown.h + 0.5f)
                break;
            InputEvent move(InputEvent::Type::PointerMove);
            move.position = over;
            engine_.input().push(move);
            engine_.input().push(InputEvent::wheel_steps({0, row.y > shown.y + shown.h / 2 ? 1.f : -1.f}));
            frames(1);
        }
    }
    // Uses the object itself, because a row name with a '/' could not be looked up as a path.
    auto p = touch_point(*it, item);
    if (!p)
        return Status::failure("choose: " + p.error());
    return tap_at(*p);
}

// Rounds up to whole frames, so at least the time asked for passes, give or take the tiny
// tolerance. At 60 frames a second 0.11 s is 6.6 frames and runs 7. The subtraction keeps a
// rounding error in the division from adding a frame, as when 6 comes out slightly higher. Zero or
// negative time runs none.
void Driver::advance(double seconds) {
    int n = static_cast<int>(std::ceil(seconds / dt_ - 1e-6));
    frames(n);
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_.step(dt_);
}

// Tests pred before the first step, so a condition that already holds costs no frame, and once
// more after the last step before giving up. The limit counts engine time: with dt_ 0.5 and a
// limit of 1 s it tests three times and steps twice.
Status Driver::run_until(const std::function<bool()>& pred, double max_seconds, std::string_view what) {
    double waited = 0;
    while (!pred()) {
        if (waited >= max_seconds)
            return Status::failure("watchdog: gave up after " + std::to_string(max_seconds) +
                                   " s waiting for " + std::string(what));
        engine_.step(dt_);
        waited += dt_;
    }
    return Status::success();
}

// The first match wins, so the order matters: a field, dropdown or toggle answers with its own
// state before the text of a child is considered. The child search comes last and lets a button
// answer with its label. Inactive objects can be read too, as find() reaches them by name.
Result<std::string> Driver::text(std::string_view path) const {
    Object* o = find(path);
    if (!o)
        return Result<std::string>::fail("no object '" + std::string(path) + "'");
    if (auto* f = o->get<InputField>())
        return Result<std::string>::ok(f->text());
    if (auto* d = o->get<Dropdown>())
        return Result<std::string>::ok(d->caption());
    if (auto* t = o->get<Text>())
        return Result<std::string>::ok(t->text);
    if (auto* tg = o->get<Toggle>())
        return Result<std::string>::ok(tg->is_on() ? "on" : "off");
    if (auto* w = o->get<WorldText>())
        return Result<std::string>::ok(w->text);
    if (auto* t = o->get_in_children<Text>())
        return Result<std::string>::ok(t->text);
    return Result<std::string>::fail("object '" + std::string(path) + "' shows no text");
}

// Judges by active state and opacity alone; being clipped, covered or off screen does not count as
// hidden.
bool is_visible(const Object& o) {
    if (!o.active_in_hierarchy())
        return false;
    float group = 1;
    // Opacities multiply up the tree, beginning with the object's own group: two groups at 0.5
    // leave 0.25, and a single 0 hides what is below it.
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<OpacityGroup>())
            group *= g->alpha;
    if (group <= 0)
        return false;
    // Looks at the object's own graphic, not at its children. An object without one counts as
    // visible once the checks above pass.
    if (auto* g = o.get<Graphic>())
        return g->color.a * group > 0;
    return true;
}

// A hidden object is a successful false; a failure means that no such object exists.
Result<bool> Driver::visible(std::string_view path) const {
    Object* o = find(path);
    if (!o)
        return Result<bool>::fail("no object '" + std::string(path) + "'");
    return Result<bool>::ok(is_visible(*o));
}

Result<bool> Driver::interactable(std::string_view path) const {
    Object* o = find(path);
    if (!o)
        return Result<bool>::fail("no object '" + std::string(path) + "'");
    // A disabled widget gives a successful false, while an object that is no widget at all is a
    // failure, so a wrong path does not pass for a disabled control.
    auto* s = o->get<Selectable>();
    if (!s)
        return Result<bool>::fail("object '" + std::string(path) + "' is not an interactive widget");
    return Result<bool>::ok(s->is_interactable());
}

// Steps no frame itself, so changes that need one call for frames() or advance() first.
Status Driver::screenshot(const std::string& png_path) {
    return engine_.screenshot(png_path);
}

} // namespace nubio
