#pragma once

// Internal: the depth-first walk over the UI in drawing order, shared by drawing, hit testing and
// the harness, so that what is drawn on top is what a touch reaches.

#include "engine/object.h"

#include <optional>

namespace nubio {

/// State handed to a UI walk visitor for one object.
struct UiVisit {
    UiPlacement placement;
    float alpha = 1;          // product of the opacity groups above and on the object
    std::optional<Rect> clip; // canvas units; from RectClip ancestors
    bool raycasts = true;     // false below an opacity group that lets touches through
};

/// Placement of a UI child given its parent's placement.
inline UiPlacement child_placement(const UiPlacement& parent, const Object& child) {
    if (!child.is_ui())
        return parent;
    const RectTransform& rt = child.rect();
    Vec2 pivot_local = rt.pivot_in(parent.local);
    Rect r = rt.rect_in(parent.local);
    UiPlacement out;
    out.local = {r.x - pivot_local.x, r.y - pivot_local.y, r.w, r.h};
    out.pivot_world = parent.pivot_world + parent.scale * pivot_local;
    out.scale = parent.scale * Vec2{child.transform().scale.x, child.transform().scale.y};
    return out;
}

/// Walks the active UI objects below root in drawing order; visit(Object&, const UiVisit&) returns
/// false to skip the object's children.
template <class F> void walk_ui(Object& root, const UiPlacement& canvas, F&& visit);

namespace detail {
template <class F> void walk_ui_rec(Object& o, const UiVisit& parent, const UiPlacement& canvas, F& visit);
}

} // namespace nubio

#include "engine/ui/opacity_group.h"

namespace nubio {
namespace detail {
template <class F> void walk_ui_rec(Object& o, const UiVisit& parent, const UiPlacement& canvas, F& visit) {
    if (!o.active_self())
        return;
    UiVisit v = parent;
    if (o.is_ui()) {
        bool parent_ui = o.parent() && o.parent()->is_ui();
        v.placement = child_placement(parent_ui ? parent.placement : canvas, o);
    } else {
        v.placement = canvas;
    }
    if (o.traits() & kTraitOpacityGroup)
        for (auto& c : o.components())
            if (auto* g = dynamic_cast<OpacityGroup*>(c.get())) {
                v.alpha *= g->alpha;
                if (!g->blocks_raycasts)
                    v.raycasts = false;
            }
    if (!visit(o, v))
        return;
    UiVisit for_children = v;
    if ((o.traits() & kTraitClip) && o.is_ui()) {
        Rect r = v.placement.world();
        for_children.clip = v.clip ? v.clip->intersect(r) : r;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i)
        walk_ui_rec(*o.child(i), for_children, canvas, visit);
}
} // namespace detail

template <class F> void walk_ui(Object& root, const UiPlacement& canvas, F&& visit) {
    UiVisit start;
    start.placement = canvas;
    for (std::size_t i = 0; i < root.child_count(); ++i)
        detail::walk_ui_rec(*root.child(i), start, canvas, visit);
}

} // namespace nubio
