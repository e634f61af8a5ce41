#include "engine/world/collider.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/world/camera.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace nubio {

bool Collider::contains(Vec2 p) const {
    WorldPlacement w = object()->world_placement();
    Vec3 local = w.inverse_apply({p.x, p.y, w.position.z});
    Vec2 d{local.x - offset.x, local.y - offset.y};
    if (shape == Shape::Circle)
        return d.x * d.x + d.y * d.y <= radius * radius;
    return d.x >= -size.x / 2 && d.x <= size.x / 2 && d.y >= -size.y / 2 && d.y <= size.y / 2;
}

namespace {
void collect(Object& o, std::vector<Collider*>& out) {
    if (!o.active_self())
        return;
    if (o.traits() & kTraitCollider)
        for (auto& c : o.components())
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled)
                out.push_back(col);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect(*o.child(i), out);
}
} // namespace

std::vector<Collider*> Physics::overlap_point(Engine& engine, Vec2 p) {
    std::vector<Collider*> all;
    collect(engine.scene_root(), all);
    collect(engine.persistent_root(), all);
    std::vector<std::pair<Collider*, std::size_t>> hits;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->contains(p))
            hits.push_back({all[i], i});
    // A piece inside a sorting group that is on is drawn at the group's order, so it is hit at that order
    // too; inside the group its own order still counts.
    auto order = [](Collider* c) {
        auto* s = c->object()->get<Sprite>();
        int own = s ? s->sorting_order : 0;
        for (const Object* o = c->object(); o; o = o->parent())
            if (auto* g = o->get<SortingGroup>(); g && g->enabled)
                return std::pair{g->sorting_order, own};
        return std::pair{own, std::numeric_limits<int>::min()};
    };
    std::stable_sort(hits.begin(), hits.end(), [&](auto& a, auto& b) {
        auto oa = order(a.first), ob = order(b.first);
        if (oa != ob)
            return oa > ob;
        float za = a.first->object()->world_position().z, zb = b.first->object()->world_position().z;
        if (za != zb)
            return za < zb;
        return a.second > b.second;
    });
    std::vector<Collider*> out;
    for (auto& h : hits)
        out.push_back(h.first);
    return out;
}

Collider* Physics::raycast_screen(Engine& engine, Vec2 screen) {
    Camera* cam = Camera::main(engine);
    Vec2 size = engine.backend().screen_size();
    Vec3 w;
    if (cam) {
        w = cam->screen_to_world(screen, size);
    } else {
        float u = 10.f / size.y;
        w = {(screen.x - size.x / 2) * u, (screen.y - size.y / 2) * u, 0};
    }
    auto hits = overlap_point(engine, w.xy());
    return hits.empty() ? nullptr : hits.front();
}

void PointerReactions::run(Engine& engine) {
    const Input& in = engine.input();
    auto each = [](Object* o, auto fn) {
        std::vector<Component*> cs;
        for (auto& c : o->components())
            cs.push_back(c.get());
        for (Component* c : cs)
            fn(*c);
    };
    if (in.pointer_down() && !engine.events().input_blocked()) {
        held_ = nullptr;
        if (Collider* c = Physics::raycast_screen(engine, in.pointer_position())) {
            held_ = c->object();
            each(held_, [](Component& c) { c.on_pointer_press(); });
        }
    } else if (held_ && in.pointer_held()) {
        each(held_, [](Component& c) { c.on_pointer_drag(); });
    }
    if (held_ && in.pointer_up()) {
        Object* o = held_;
        held_ = nullptr;
        each(o, [](Component& c) { c.on_pointer_release(); });
    }
}

void PointerReactions::forget(Object* object) {
    if (held_ == object)
        held_ = nullptr;
}

} // namespace nubio
