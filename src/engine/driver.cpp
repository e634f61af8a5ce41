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
#include "engine/world/camera.h"

#include <cmath>

namespace nubio {

Driver::Driver(Engine& engine, double frame_dt) : engine_(engine), dt_(frame_dt > 0 ? frame_dt : 1.0 / 60) {}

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

Result<Vec2> Driver::screen_position(std::string_view path) const {
    Object* o = find(path);
    if (!o)
        return Result<Vec2>::fail("no object '" + std::string(path) + "'");
    if (!o->active_in_hierarchy())
        return Result<Vec2>::fail("object '" + std::string(path) + "' is not active");
    if (o->is_ui())
        return Result<Vec2>::ok(engine_.canvas_to_screen(o->world_rect().center()));
    Vec2 screen = engine_.screen_size();
    Vec3 w = o->world_position();
    if (Camera* cam = Camera::main(engine_))
        return Result<Vec2>::ok(cam->world_to_screen(w, screen));
    float u = 10.f / screen.y;
    return Result<Vec2>::ok(Vec2{w.x / u + screen.x / 2, w.y / u + screen.y / 2});
}

Status Driver::tap(std::string_view path) {
    auto p = screen_position(path);
    if (!p)
        return Status::failure("tap: " + p.error());
    return tap_at(*p);
}

Status Driver::tap_at(Vec2 p) {
    InputEvent move(InputEvent::Type::PointerMove);
    move.position = p;
    engine_.input().push(move);
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = p;
    engine_.input().push(down);
    frames(1);
    InputEvent up(InputEvent::Type::PointerUp);
    up.position = p;
    engine_.input().push(up);
    frames(2);
    return Status::success();
}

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
    int n = static_cast<int>(field->text().size());
    press_key(Key::End);
    for (int i = 0; i < n && !field->text().empty(); ++i)
        press_key(Key::Backspace);
    InputEvent t(InputEvent::Type::Text);
    t.text = std::string(text);
    engine_.input().push(t);
    frames(1);
    press_key(Key::Return);
    return Status::success();
}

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

Status Driver::drag(std::string_view from, std::string_view to) {
    auto a = screen_position(from);
    if (!a)
        return Status::failure("drag: " + a.error());
    auto b = screen_position(to);
    if (!b)
        return Status::failure("drag: " + b.error());
    std::vector<Vec2> pts;
    for (int i = 0; i <= 8; ++i)
        pts.push_back(*a + (*b - *a) * (static_cast<float>(i) / 8.f));
    return drag(pts);
}

Status Driver::drag(const std::vector<Vec2>& points) {
    if (points.empty())
        return Status::failure("drag: no points");
    InputEvent down(InputEvent::Type::PointerDown);
    down.position = points.front();
    engine_.input().push(down);
    frames(1);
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
    std::string item = "Item " + std::to_string(index) + ": " + dd->options()[index];
    Object* it = dd->list()->find("Content/" + item);
    if (!it)
        return Status::failure("choose: no list item '" + item + "'");
    auto p = engine_.canvas_to_screen(it->world_rect().center());
    return tap_at(p);
}

void Driver::advance(double seconds) {
    int n = static_cast<int>(std::ceil(seconds / dt_ - 1e-6));
    frames(n);
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_.step(dt_);
}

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
    if (auto* t = o->get_in_children<Text>())
        return Result<std::string>::ok(t->text);
    return Result<std::string>::fail("object '" + std::string(path) + "' shows no text");
}

bool is_visible(const Object& o) {
    if (!o.active_in_hierarchy())
        return false;
    float group = 1;
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<OpacityGroup>())
            group *= g->alpha;
    if (group <= 0)
        return false;
    if (auto* g = o.get<Graphic>())
        return g->color.a * group > 0;
    return true;
}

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
    auto* s = o->get<Selectable>();
    if (!s)
        return Result<bool>::fail("object '" + std::string(path) + "' is not an interactive widget");
    return Result<bool>::ok(s->is_interactable());
}

Status Driver::screenshot(const std::string& png_path) {
    return engine_.screenshot(png_path);
}

} // namespace nubio
