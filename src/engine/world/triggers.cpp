/*
 * Turns each frame's overlaps into enter and exit events by comparing them with the previous
 * frame's contacts. Overlapping pairs are gathered by index in the given collider list, so they
 * come out in that list's order, while the comparison uses pairs ordered by address. The new
 * contacts are stored before any event goes out, and exits are delivered before enters.
 */
#include "engine/world/triggers.h"

#include "engine/object.h"
#include "engine/world/collider.h"

#include <algorithm>

namespace nubio {

namespace {
using Pair = std::pair<Collider*, Collider*>;

// The same contact whichever of the two comes first in the tree this frame.
Pair key(const Pair& p) {
    // std::less orders unrelated pointers consistently, which a plain < does not promise.
    return std::less<Collider*>()(p.first, p.second) ? p : Pair{p.second, p.first};
}

std::vector<Pair> sorted_keys(const std::vector<Pair>& pairs) {
    std::vector<Pair> keys;
    keys.reserve(pairs.size());
    for (const Pair& p : pairs)
        keys.push_back(key(p));
    std::sort(keys.begin(), keys.end());
    return keys;
}

template <class F> void tell(Collider& side, Collider& other, F&& hook) {
    Object* o = side.object();
    if (!o || o->destroy_pending())
        return;
    // Iterates over a copy of the pointers, since a hook that adds a component could invalidate
    // iterators into the object's own list.
    std::vector<Component*> comps;
    for (auto& c : o->components())
        comps.push_back(c.get());
    for (Component* c : comps)
        hook(*c, other);
}
} // namespace

void TriggerContacts::run(const std::vector<Collider*>& colliders) {
    std::vector<Pair> now;
    std::vector<std::size_t> triggers;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]->is_trigger)
            triggers.push_back(i);
    if (!triggers.empty()) {
        std::vector<WorldShape> shapes;
        shapes.reserve(colliders.size());
        for (Collider* c : colliders)
            shapes.push_back(c->world_shape());
        std::vector<std::pair<std::size_t, std::size_t>> hits;
        for (std::size_t t : triggers)
            for (std::size_t j = 0; j < colliders.size(); ++j) {
                // A pair of two triggers is found once, from the earlier one.
                if (j == t || (colliders[j]->is_trigger && j < t))
                    continue;
                if (colliders[j]->object() == colliders[t]->object())
                    continue;
                if (Physics::overlap(shapes[t], shapes[j]))
                    hits.push_back({std::min(t, j), std::max(t, j)});
            }
        // Hits were found trigger by trigger; sorting restores list order. With triggers 1 and 2
        // both over collider 0 and each other, (0,1), (1,2), (0,2) becomes (0,1), (0,2), (1,2).
        std::sort(hits.begin(), hits.end());
        for (auto [a, b] : hits)
            now.push_back({colliders[a], colliders[b]});
    }
    if (now.empty() && contacts_.empty())
        return;
    const auto before = sorted_keys(contacts_);
    const auto after = sorted_keys(now);
    std::vector<Pair> ended, begun;
    // Walks the unsorted list so that events keep its order; the sorted keys serve only for the
    // lookup.
    for (const Pair& p : contacts_)
        if (!std::binary_search(after.begin(), after.end(), key(p)))
            ended.push_back(p);
    for (const Pair& p : now)
        if (!std::binary_search(before.begin(), before.end(), key(p)))
            begun.push_back(p);
    // Hooks that read contacts() already see this frame's state.
    contacts_ = std::move(now);
    for (const Pair& p : ended) {
        tell(*p.first, *p.second, [](Component& c, Collider& other) { c.on_trigger_exit(other); });
        tell(*p.second, *p.first, [](Component& c, Collider& other) { c.on_trigger_exit(other); });
    }
    for (const Pair& p : begun) {
        tell(*p.first, *p.second, [](Component& c, Collider& other) { c.on_trigger_enter(other); });
        tell(*p.second, *p.first, [](Component& c, Collider& other) { c.on_trigger_enter(other); });
    }
}

// Must run while the stored colliders still exist, because it reads their objects through them.
void TriggerContacts::forget(Object* object) {
    std::erase_if(contacts_, [object](const Pair& p) {
        return p.first->object() == object || p.second->object() == object;
    });
}

} // namespace nubio
