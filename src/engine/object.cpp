/*
 * Maintains the scene tree: ownership moves between parents' child lists, and each child carries a
 * plain pointer back up. Effective activity, pending destruction and placements are not cached but
 * worked out on demand by walking those parent pointers, so a change high in the tree shows below
 * at once. Operations that alter the child lists or active flags tell the engine, and activation
 * is announced only when the effective state really flips.
 */
#include "engine/object.h"

#include "engine/engine.h"
#include "engine/log.h"

#include <algorithm>

namespace nubio {

Object::Object(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Object::~Object() = default;

void Object::set_active(bool active) {
    if (active_ == active)
        return;
    // Taken before the flag changes. Under an inactive parent the effective state is false both
    // before and after, so no notification goes out.
    const bool was = active_in_hierarchy();
    active_ = active;
    engine_->mark_changed();
    if (active_in_hierarchy() != was)
        engine_->notify_activation(*this, !was);
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_)
            return false;
    return true;
}

int Object::sibling_index() const {
    if (!parent_)
        return 0;
    auto& v = parent_->children_;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void Object::set_sibling_index(int index) {
    if (!parent_)
        return;
    auto& v = parent_->children_;
    int from = sibling_index();
    int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (from == to)
        return;
    engine_->mark_changed();
    auto self = std::move(v[from]);
    // Erasing first makes the target index the final position: moving A to 2 in A, B, C leaves B,
    // C, then gives B, C, A.
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(self));
}

void Object::set_as_last_sibling() {
    if (parent_)
        set_sibling_index(static_cast<int>(parent_->children_.size()) - 1);
}

bool Object::is_descendant_of(const Object* other) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == other)
            return true;
    return false;
}

std::unique_ptr<Object> Object::detach_from_parent() {
    if (!parent_)
        return nullptr;
    auto& v = parent_->children_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == this) {
            // Ownership is taken out before the erase; otherwise erasing the slot would destroy
            // this object.
            auto self = std::move(*it);
            v.erase(it);
            parent_ = nullptr;
            return self;
        }
    return nullptr;
}

// Takes ownership of a non-null child that has already left any former parent, and appends it
// last.
void Object::adopt(std::unique_ptr<Object> child) {
    engine_->mark_changed();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

bool Object::set_parent(Object* new_parent, bool keep_world) {
    if (!new_parent)
        new_parent = &engine_->scene_root();
    if (new_parent == parent_)
        return true;
    // This also covers new_parent being the object itself, since the ancestor walk starts there. A
    // cycle would make every upward walk endless.
    if (new_parent->is_descendant_of(this)) {
        log_error("set_parent: '" + name_ + "' cannot move under itself or its own child");
        return false;
    }
    if (!parent_)
        return false; // the engine's roots stay where they are
    // Activity and placement are read while the old parent is still linked, because both depend on
    // the ancestor chain.
    const bool was_active = active_in_hierarchy();
    UiPlacement ui_before;
    WorldPlacement world_before;
    if (keep_world) {
        if (is_ui())
            ui_before = ui_placement();
        else
            world_before = world_placement();
    }
    auto self = detach_from_parent();
    new_parent->adopt(std::move(self));
    // Moving between active and inactive branches can flip the effective state although the own
    // flag stays the same.
    if (active_in_hierarchy() != was_active)
        engine_->notify_activation(*this, !was_active);
    if (!keep_world)
        return true;
    if (is_ui()) {
        UiPlacement pp =
            (parent_ && parent_->is_ui())
                ? parent_->ui_placement()
                : UiPlacement{{0, 0, engine_->canvas_size().x, engine_->canvas_size().y}, {0, 0}, {1, 1}};
        // A parent scale of 0 is treated as 1 to avoid dividing by zero.
        Vec2 ps{pp.scale.x == 0 ? 1 : pp.scale.x, pp.scale.y == 0 ? 1 : pp.scale.y};
        Vec2 pivot_local = (ui_before.pivot_world - pp.pivot_world);
        pivot_local = {pivot_local.x / ps.x, pivot_local.y / ps.y};
        Vec2 local_scale{ui_before.scale.x / ps.x, ui_before.scale.y / ps.y};
        transform_.scale.x = local_scale.x;
        transform_.scale.y = local_scale.y;
        RectTransform& r = *rect_;
        Rect pr = pp.local;
        Vec2 a0{pr.x + r.anchor_min.x * pr.w, pr.y + r.anchor_min.y * pr.h};
        Vec2 a1{pr.x + r.anchor_max.x * pr.w, pr.y + r.anchor_max.y * pr.h};
        // Anchors and pivot stay; offset and size absorb the move. With a parent spanning 0..100
        // and both anchors at 0.5, a0 and a1 are 50, so a pivot at 70 gives an offset of 20 and a
        // width of 30 gives a size_delta of 30.
        r.anchored_position = pivot_local - (a0 + (a1 - a0) * r.pivot);
        r.size_delta = Vec2{ui_before.local.w, ui_before.local.h} - (a1 - a0);
    } else {
        WorldPlacement pw = parent_->world_placement();
        transform_.position = pw.inverse_apply(world_before.position);
        // The transposed parent rotation acts as its inverse, leaving only the part the object
        // must add itself.
        transform_.rotation = (pw.rotation.transposed() * world_before.rotation).to_euler();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.scale = {div(world_before.scale.x, pw.scale.x), div(world_before.scale.y, pw.scale.y),
                            div(world_before.scale.z, pw.scale.z)};
    }
    return true;
}

Object* Object::create_child(std::string name) {
    auto child = std::make_unique<Object>(engine_, std::move(name));
    // Touching rect() creates the rectangle, so children of UI objects are UI too.
    if (is_ui())
        child->rect();
    Object* raw = child.get();
    adopt(std::move(child));
    return raw;
}

Object* Object::find_child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

// Takes one name per round, using the first matching child without backtracking. A trailing slash
// is harmless: "a/" leaves an empty path and returns a.
Object* Object::find(std::string_view path) const {
    const Object* o = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        o = o->find_child(part);
        if (!o)
            return nullptr;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(o);
}

Object* Object::find_descendant(std::string_view name, bool active_only) const {
    for (auto& c : children_) {
        // An inactive child hides its whole subtree. This object's own flag is not consulted.
        if (active_only && !c->active_)
            continue;
        if (c->name_ == name)
            return c.get();
        if (auto* f = c->find_descendant(name, active_only))
            return f;
    }
    return nullptr;
}

std::string Object::path() const {
    std::string out;
    // Stops before the root, whose name is left out; a root itself yields an empty path.
    for (const Object* o = this; o && o->parent_; o = o->parent_)
        out = out.empty() ? o->name_ : o->name_ + "/" + out;
    return out;
}

Component* Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Trait bits accumulate here, so the object's mask covers each attached component.
    traits_ |= component->traits();
    components_.push_back(std::move(component));
    return components_.back().get();
}

RectTransform& Object::rect() {
    if (!rect_)
        rect_.emplace();
    return *rect_;
}

const RectTransform& Object::rect() const {
    // A shared default stands in for a missing rectangle, so reading does not turn the object into
    // UI.
    static const RectTransform none;
    return rect_ ? *rect_ : none;
}

UiPlacement Object::ui_placement() const {
    UiPlacement pp;
    if (parent_ && parent_->is_ui()) {
        pp = parent_->ui_placement();
    } else {
        // Below a non-UI object (or at the top) the parent is the whole canvas.
        Vec2 c = engine_->canvas_size();
        pp = UiPlacement{{0, 0, c.x, c.y}, {0, 0}, {1, 1}};
    }
    if (!rect_)
        return pp;
    Vec2 pivot_local = rect_->pivot_in(pp.local);
    Rect r = rect_->rect_in(pp.local);
    UiPlacement out;
    out.local = {r.x - pivot_local.x, r.y - pivot_local.y, r.w, r.h};
    // The local pivot is scaled by the ancestors only: parent pivot 100, scale 2 and local pivot
    // 30 give 160. The own scale then applies around that pivot, which is why local is stored
    // relative to it.
    out.pivot_world = pp.pivot_world + pp.scale * pivot_local;
    out.scale = pp.scale * Vec2{transform_.scale.x, transform_.scale.y};
    return out;
}

void Object::set_rect_size(Vec2 size) {
    UiPlacement pp;
    if (parent_ && parent_->is_ui())
        pp = parent_->ui_placement();
    else
        pp.local = {0, 0, engine_->canvas_size().x, engine_->canvas_size().y};
    // The size is resolved against the parent's unscaled size, or the canvas below a non-UI
    // parent. Calling this on a non-UI object makes it UI.
    rect().set_size(size, {pp.local.w, pp.local.h});
}

WorldPlacement Object::world_placement() const {
    // The recursion ends at a root, which is placed against a default placement.
    if (!parent_)
        return WorldPlacement{}.child(transform_);
    return parent_->world_placement().child(transform_);
}

void Object::set_world_position(Vec3 p) {
    if (!parent_) {
        transform_.position = p;
        return;
    }
    // The parent's placement is undone to get the local position; rotation and scale are
    // untouched.
    transform_.position = parent_->world_placement().inverse_apply(p);
}

bool Object::destroy_pending() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->destroy_requested_)
            return true;
    return false;
}

bool Object::persistent() const {
    // The persistent root itself counts, since the ancestor walk includes its starting object.
    return is_descendant_of(&engine_->persistent_root());
}

Object* CloneMap::object(Object* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? original : it->second;
}

// The template wrapper casts the result straight to T, so a registered copy must have its
// original's type.
Component* CloneMap::map_component(Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? original : it->second;
}

} // namespace nubio
