/*
 * Runs the frame loop over two object trees, one for the open scene and one for objects that
 * outlive it. Each step feeds backend events into the input, lets UI and world handlers react,
 * then activates, starts and updates components before sequences, animations and triggers follow.
 * Destroys and scene changes requested meanwhile are only queued, and carried out near the end of
 * the step, so the component pointers gathered for the frame stay usable. Along the way the step
 * collects whether anything changed, which decides if layout and drawing run and how long
 * step_paced may sleep.
 */
#include "engine/engine.h"

#include "engine/animation.h"
#include "engine/log.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(RenderBackend& backend, AudioDevice& audio)
    : backend_(backend), audio_(audio), events_(*this), sequences_(clock_) {
    scene_root_ = std::make_unique<Object>(this, "");
    persistent_root_ = std::make_unique<Object>(this, "");
    input_.set_screen_size(screen_size());
    // Engines nest: with A built and then B, current() gives B, and once B is destroyed it gives A
    // again.
    previous_current_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Sequences may hold pointers into the tree: end them first, then tell every component.
    sequences_.stop_all();
    // Both trees are notified before either is freed, so an on_destroy hook can still reach
    // objects in the other tree.
    for (auto* root : {scene_root_.get(), persistent_root_.get()}) {
        root->destroy_requested_ = true;
        notify_destroy(*root);
    }
    scene_root_.reset();
    persistent_root_.reset();
    if (g_current == this)
        g_current = previous_current_;
}

Engine* Engine::current() {
    return g_current;
}

// Switching frees the whole scene tree, so it happens at once only when no frame is running and no
// sequence is busy. Otherwise the name waits for step; a later request overwrites it, and a
// waiting asynchronous load is dropped in its favour.
bool Engine::load_scene(std::string_view name) {
    if (!scenes_.contains(name)) {
        log_error("load_scene: no scene named '" + std::string(name) + "'");
        return false;
    }
    if (!in_frame_ && !sequences_.busy()) {
        switch_scene(std::string(name));
        return true;
    }
    pending_scene_ = std::string(name);
    pending_async_.reset();
    return true;
}

std::shared_ptr<SceneLoad> Engine::load_scene_async(std::string_view name) {
    if (!scenes_.contains(name)) {
        log_error("load_scene_async: no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoad>();
    op->scene_ = std::string(name);
    // step compares this with the clock so that a load requested inside a frame never completes in
    // that same frame.
    op->requested_frame_ = clock_.frame();
    if (pending_async_ && !pending_async_->done_)
        log_warning("load_scene_async: '" + pending_async_->scene_ + "' is replaced by '" + op->scene_ + "'");
    pending_async_ = op;
    return op;
}

Object* Engine::create_object(std::string name, Object* parent) {
    if (!parent)
        parent = scene_root_.get();
    return parent->create_child(std::move(name));
}

// Copies depth-first and records each original with its copy in map. The copied components still
// need remap, which instantiate calls once the map is complete. A component whose clone() gives
// null is left out of the copy.
std::unique_ptr<Object> Engine::copy_tree(const Object& original, Object* parent, CloneMap& map) {
    auto copy = std::make_unique<Object>(this, original.name_);
    copy->active_ = original.active_;
    copy->transform_ = original.transform_;
    copy->rect_ = original.rect_;
    copy->parent_ = parent;
    map.add(const_cast<Object*>(&original), copy.get());
    for (auto& c : original.components_) {
        auto cc = c->clone();
        if (!cc)
            continue;
        Component* raw = copy->attach(std::move(cc));
        map.add(c.get(), raw);
    }
    for (auto& ch : original.children_)
        copy->children_.push_back(copy_tree(*ch, copy.get(), map));
    return copy;
}

Object* Engine::instantiate(const Object& original, Object* parent) {
    if (!parent)
        parent = original.parent_ ? original.parent_ : scene_root_.get();
    CloneMap map;
    auto copy = copy_tree(original, parent, map);
    copy->name_ += "(Clone)";
    Object* raw = copy.get();
    mark_changed();
    // Attached only after copying has finished: when parent lies inside the template, copy_tree
    // would otherwise walk a child list that already holds the copy.
    parent->children_.push_back(std::move(copy));
    // Remapping needs its own pass, because a component may refer to an object that is copied
    // later than itself.
    std::vector<Object*> stack{raw};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_)
            c->remap(map);
        for (auto& ch : o->children_)
            stack.push_back(ch.get());
    }
    return raw;
}

// Ignores null, the two roots (they have no parent) and objects already on their way out, so
// nothing is queued twice. The memory stays valid until flush_destroys.
void Engine::destroy(Object* object) {
    if (!object || !object->parent_ || object->destroy_pending())
        return;
    object->destroy_requested_ = true;
    destroy_queue_.push_back(object);
}

void Engine::keep_alive(Object* object) {
    if (!object || !object->parent_ || object->persistent())
        return;
    object->set_parent(persistent_root_.get(), true);
}

namespace {
// Tries every child of root named first, not just the first match: with two roots called "Menu",
// of which only the second holds "Play", "Menu/Play" still succeeds. An empty rest, as in "Menu/",
// gives the root object itself.
Object* find_path_under(const Object& root, std::string_view first, std::string_view rest) {
    for (std::size_t i = 0; i < root.child_count(); ++i) {
        Object* top = root.child(i);
        if (top->name() != first)
            continue;
        if (Object* f = rest.empty() ? top : top->find(rest))
            return f;
    }
    return nullptr;
}
} // namespace

Object* Engine::find(std::string_view name_or_path) const {
    if (name_or_path.empty())
        return nullptr;
    auto slash = name_or_path.find('/');
    if (slash == std::string_view::npos) {
        for (auto* root : {scene_root_.get(), persistent_root_.get()})
            if (Object* f = root->find_descendant(name_or_path, true))
                return f;
        return nullptr;
    }
    // For "Menu/List/Item", first is "Menu" and rest is "List/Item"; only the first slash splits
    // here.
    std::string_view first = name_or_path.substr(0, slash);
    std::string_view rest = name_or_path.substr(slash + 1);
    for (auto* root : {scene_root_.get(), persistent_root_.get()})
        if (Object* f = find_path_under(*root, first, rest))
            return f;
    // Not from a root: from the first active object named like the first part.
    for (auto* root : {scene_root_.get(), persistent_root_.get()})
        if (Object* start = root->find_descendant(first, true))
            if (Object* f = start->find(rest))
                return f;
    return nullptr;
}

Object* Engine::find_any(std::string_view name) const {
    for (auto* root : {scene_root_.get(), persistent_root_.get()})
        if (Object* f = root->find_descendant(name, false))
            return f;
    return nullptr;
}

// The caller changes the active state first, since each component is skipped unless
// active_in_hierarchy() already equals active. The activation_notified_ flag keeps a hook from
// being called twice for the same state, and inactive children are passed over because their own
// state does not change with the parent's.
void Engine::notify_activation(Object& object, bool active) {
    if (active && object.destroy_pending())
        return;
    // Hooks may add components or children, or switch objects: walk copies, and check again before each call.
    std::vector<Component*> comps;
    for (auto& c : object.components_)
        comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->activation_notified_ == active || object.active_in_hierarchy() != active)
            continue;
        c->activation_notified_ = active;
        if (active)
            c->on_activate();
        else
            c->on_deactivate();
    }
    std::vector<Object*> kids;
    for (auto& ch : object.children_)
        if (ch->active_)
            kids.push_back(ch.get());
    for (Object* ch : kids)
        notify_activation(*ch, active);
}

// Stops the sequences of all the object's components before the first on_destroy, so none resumes
// into a component that has been told it is ending. Parents are told before children, and nothing
// is freed here.
void Engine::notify_destroy(Object& object) {
    for (auto& c : object.components_)
        sequences_.stop_owner(c.get());
    for (auto& c : object.components_)
        c->on_destroy();
    events_.forget(&object);
    reactions_.forget(&object);
    triggers_.forget(&object);
    for (auto& ch : object.children_)
        notify_destroy(*ch);
}

void Engine::flush_destroys() {
    // Repeats because on_destroy hooks may queue further objects; those land in the emptied queue
    // and form the next batch.
    while (!destroy_queue_.empty()) {
        // Pick the topmost requested objects before freeing anything: a child queued after its
        // parent goes with the parent.
        std::vector<Object*> batch;
        // If a panel and its button are both queued, the button has a requested ancestor and is
        // left out. Freeing the panel frees it too, so keeping it would free it twice.
        for (Object* o : destroy_queue_) {
            bool covered = false;
            for (Object* a = o->parent_; a; a = a->parent_)
                if (a->destroy_requested_)
                    covered = true;
            if (!covered)
                batch.push_back(o);
        }
        destroy_queue_.clear();
        for (Object* o : batch)
            notify_destroy(*o);
        // Freeing waits until the whole batch has been notified, so hooks can still look at other
        // objects in the batch.
        for (Object* o : batch)
            o->detach_from_parent().reset();
    }
}

void Engine::switch_scene(const std::string& name) {
    const SceneBuilder* builder = scenes_.find(name);
    if (!builder)
        return;
    // Empties the queue while its objects still exist, as the scene's tree is about to be freed.
    flush_destroys();
    for (auto& ch : scene_root_->children_)
        ch->destroy_requested_ = true;
    for (auto& ch : scene_root_->children_)
        notify_destroy(*ch);
    scene_root_->children_.clear();
    // Requests made while the old scene was going away can only name kept-alive objects.
    std::erase_if(destroy_queue_, [](Object* o) { return !o->persistent(); });
    events_.set_selected(nullptr);
    events_.set_input_blocked(false);
    // Set before the builder runs, so code called from it sees the new name. If the builder throws
    // a standard exception, the name and whatever was built so far remain.
    scene_name_ = name;
    try {
        (*builder)(*this, *scene_root_);
    } catch (const std::exception& e) {
        log_error("scene '" + name + "' failed to build: " + e.what());
    }
}

// Lists parents before children and siblings in order, which makes this the order of start and
// update calls. An inactive object cuts off its whole subtree.
void Engine::collect_components(Object& o, bool parent_active, std::vector<Component*>& out) {
    bool active = parent_active && o.active_;
    if (!active)
        return;
    for (auto& c : o.components_)
        out.push_back(c.get());
    for (auto& ch : o.children_)
        collect_components(*ch, true, out);
}

float Engine::ui_scale() const {
    float s = viewport().scale;
    // Keeps screen_to_canvas from dividing by zero when the window has no size.
    return s > 0 ? s : 1;
}

Vec2 Engine::screen_size() const {
    Viewport v = viewport();
    if (v.rect.w <= 0 || v.rect.h <= 0)
        return canvas_size();
    return {v.rect.w, v.rect.h};
}

void Engine::step(double dt) {
    in_frame_ = true;
    clock_.advance(dt);
    input_.set_screen_size(screen_size());
    bool busy = false;
    double wake_in = Component::kNeverDue;
    {
        // The platform speaks window pixels; the app sees the viewport, so bars around it are outside the
        // screen and every position lands where the same point of the canvas is drawn.
        std::vector<InputEvent> events;
        backend_.poll_events(events);
        const Viewport view = viewport();
        for (auto& e : events) {
            e.position = view.from_window(e.position);
            if (e.type == InputEvent::Type::Resize) {
                // A 1920 x 1200 window fits the 1920 x 1080 canvas at scale 1, so the app is told
                // 1920 x 1080 and the 60-pixel bars above and below stay outside its screen.
                Rect r = fit_viewport(e.size).rect;
                e.size = {r.w, r.h};
            }
            input_.push(std::move(e));
        }
    }
    // Asked before begin_frame and on input_ itself, so events pushed directly between frames
    // count as well as polled ones.
    busy |= input_.has_queued();
    input_.begin_frame();
    busy |= input_.pointer_held();
    events_.dispatch(input_);
    reactions_.run(*this);

    // Gathered after the event handlers, so an active object they made is included this frame.
    // Components added during the loops below are not in this list.
    scratch_.clear();
    collect_components(*scene_root_, true, scratch_);
    collect_components(*persistent_root_, true, scratch_);
    // Sampled once for the activate and start loops. The update loop looks at the queue again for
    // each component, so it also skips objects destroyed by those hooks or by an earlier update.
    const bool check_pending = !destroy_queue_.empty();
    for (Component* c : scratch_)
        if (!c->activation_notified_ && !(check_pending && c->object_->destroy_pending()) &&
            c->object_->active_in_hierarchy()) {
            c->activation_notified_ = true;
            busy = true;
            c->on_activate();
        }
    for (Component* c : scratch_)
        if (!c->started_ && c->enabled && !(check_pending && c->object_->destroy_pending())) {
            c->started_ = true;
            busy = true;
            c->start();
        }
    for (Component* c : scratch_)
        if (c->started_ && c->enabled && !(!destroy_queue_.empty() && c->object_->destroy_pending())) {
            // Reset before each call, so a component must declare itself idle on every update; one
            // that does not keeps the window drawing.
            c->idle_update_ = false;
            c->wake_in_ = Component::kNeverDue;
            c->update(dt);
            busy |= !c->idle_update_;
            wake_in = std::min(wake_in, c->wake_in_);
        }

    sequences_.run_frame();

    // Gathered again because updates and sequences may have added, removed or switched objects.
    scratch_.clear();
    collect_components(*scene_root_, true, scratch_);
    collect_components(*persistent_root_, true, scratch_);
    for (Component* c : scratch_)
        if (c->traits() & kTraitAnimation) {
            auto* a = static_cast<Animation*>(c);
            // Read before advancing, so the step in which a clip ends still counts as a change and
            // its last pose is drawn.
            busy |= a->is_playing();
            a->advance(dt);
        }
    audio_.advance(dt);

    colliders_.clear();
    for (Component* c : scratch_)
        if ((c->traits() & kTraitCollider) && c->enabled && c->object_->active_in_hierarchy() &&
            (destroy_queue_.empty() || !c->object_->destroy_pending()))
            colliders_.push_back(static_cast<Collider*>(c));
    const std::vector<std::pair<Collider*, Collider*>> contacts_before = triggers_.contacts();
    triggers_.run(colliders_);
    busy |= contacts_before != triggers_.contacts();

    // Must be read before the flush, which leaves the queue empty.
    busy |= !destroy_queue_.empty();
    flush_destroys();
    bool switched = false;
    if (!pending_scene_.empty()) {
        // Taken out before switching, so a builder that itself calls load_scene leaves a new
        // request for the next frame.
        std::string name = std::move(pending_scene_);
        pending_scene_.clear();
        switch_scene(name);
        switched = true;
    } else if (pending_async_) {
        auto op = pending_async_;
        busy = true;
        // A load requested during frame 10 finds the clock still at 10, reports 0.9 and switches
        // in frame 11.
        if (clock_.frame() > op->requested_frame_) {
            pending_async_.reset();
            switch_scene(op->scene_);
            op->progress_ = 1;
            op->done_ = true;
            switched = true;
        } else {
            op->progress_ = 0.9f;
        }
    }
    busy |= switched;
    if (sequences_.resumes() != seen_resumes_) {
        seen_resumes_ = sequences_.resumes();
        busy = true;
    }
    if (Vec2 size = backend_.screen_size(); !(size == seen_screen_size_)) {
        seen_screen_size_ = size;
        busy = true;
    }
    frame_busy_ = busy;
    updates_wake_in_ = wake_in;
    if (busy || changed_) {
        changed_ = false;
        ++change_count_;
        // With a single change in frame N, the layout runs in N and N+1, and a presenting window
        // skips it from N+2 on.
        settle_frames_ = 2;
    }
    // Headless, every frame is laid out as it always was: the harness reads and taps what the layout places.
    // A window whose state stands still keeps the picture it shows and skips the layout and the draw list.
    const bool refresh = settle_frames_ > 0 || !backend_.presents();
    if (settle_frames_ > 0)
        --settle_frames_;
    if (refresh)
        rebuild_layout(nullptr);
    // A scene that has just been built has not started: what its start() puts up (a loading screen, the
    // lists it restores) is not there yet. The window keeps the previous frame until the next one.
    if (refresh && backend_.presents() && !switched)
        backend_.present(build_draw_list());
    sequences_.run_end_of_frame();
    if (sequences_.resumes() != seen_resumes_) {
        seen_resumes_ = sequences_.resumes();
        // These waits resume after the picture was presented, so what they changed has to be drawn
        // by the next frame.
        changed_ = true;
    }
    // Cleared before frame_ended fires, so a listener calling load_scene counts as being outside
    // the frame.
    in_frame_ = false;
    frame_ended.invoke();
}

void Engine::step_paced() {
    // A still window sleeps in the event queue, at most this long: a wake-up now and then costs nothing.
    constexpr double kLongestWait = 0.5;
    const double idle = std::min(idle_seconds(), kLongestWait);
    const double frame = 1.0 / target_fps_;
    // At 60 frames per second, an idle time of 0.2 s is passed on as the wait, while 0.01 s is
    // shorter than a frame and becomes 0, the ordinary pacing. After a 0.2 s sleep anything under
    // 0.45 s is stepped as measured; a longer or zero result steps 1/60 s.
    const double real = backend_.wait_frame(target_fps_, idle > frame ? idle : 0);
    // A stall (a dragged window, a suspended machine) counts as one frame; a sleep counts as what it lasted.
    step(real > 0 && real < 0.25 + std::max(0.0, idle) ? real : frame);
}

double Engine::idle_seconds() const {
    if (frame_busy_ || changed_ || settle_frames_ > 0 || !pending_scene_.empty() || pending_async_)
        return 0;
    return std::min(updates_wake_in_, sequences_.seconds_until_due());
}

Status Engine::screenshot(const std::string& png_path) {
    // A still window skips layout in its frames, so it is brought up to date here. No time passes
    // and no component is updated.
    rebuild_layout(nullptr);
    return backend_.screenshot(build_draw_list(), png_path);
}

} // namespace nubio
