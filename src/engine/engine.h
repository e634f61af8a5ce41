#pragma once

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/backend.h"
#include "engine/render/draw_list.h"
#include "engine/scene_registry.h"
#include "engine/sequence.h"
#include "engine/ui/event_system.h"
#include "engine/viewport.h"
#include "engine/world/collider.h"
#include "engine/world/triggers.h"

#include <memory>
#include <string>
#include <string_view>

namespace nubio {

/// Progress of an asynchronous scene load; it completes on a later frame.
class SceneLoad {
  public:
    /// 0 when requested, 0.9 while waiting to switch, 1 once the new scene is in place.
    float progress() const { return progress_; }
    bool done() const { return done_; }
    const std::string& scene() const { return scene_; }

  private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    std::uint64_t requested_frame_ = 0;
};

/// The engine: the object tree of the open scene and of the kept-alive objects, the frame loop,
/// the clock, input, UI events, step sequences and the backends.
///
/// One frame (step): advance the clock, apply input, dispatch UI events, world pointer reactions,
/// start/update components, resume sequences, advance animations, report trigger contacts, perform
/// deferred destroys and a requested scene switch, lay out the UI, draw (skipped headless), resume
/// end-of-frame waits.
class Engine {
  public:
    /// Backends are not owned and must outlive the engine.
    Engine(RenderBackend& backend, AudioDevice& audio);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The most recently constructed engine that is still alive (for app code without a component).
    static Engine* current();

    /// The scene builders.
    SceneRegistry& scenes() { return scenes_; }
    /// Switches to the named scene at the end of the current frame (at once when called outside a
    /// frame). An unknown name is logged and changes nothing (returns false).
    bool load_scene(std::string_view name);
    /// Starts loading the named scene; it replaces the open scene on a later frame. Null (and
    /// logged) when the name is unknown.
    std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);
    /// Name of the open scene ("" before the first load).
    const std::string& scene_name() const { return scene_name_; }

    /// Root of the open scene's objects (destroyed at every scene load).
    Object& scene_root() { return *scene_root_; }
    /// Root of the objects kept alive across scene loads.
    Object& persistent_root() { return *persistent_root_; }
    /// Creates an object under parent (the scene root when null).
    Object* create_object(std::string name, Object* parent = nullptr);
    /// Copies a template (with components and children) under parent (the template's parent when
    /// null); the copy is named after the template with the suffix "(Clone)" and keeps the
    /// template's local placement.
    Object* instantiate(const Object& original, Object* parent = nullptr);
    /// Destroys the object and its children at the end of the frame.
    void destroy(Object* object);
    /// Keeps the object (moved to the persistent root) alive across scene loads.
    void keep_alive(Object* object);
    /// Finds an object: a name without '/' gives the first active object with that name (scene
    /// first, then kept-alive objects, depth-first); "a/b/c" walks names from a root object
    /// (inactive ones included), or, when no root carries the first name, from the first active
    /// object with that name. Null when absent.
    Object* find(std::string_view name_or_path) const;
    /// The first object with this name, active or not (scene first, then kept-alive objects).
    Object* find_any(std::string_view name) const;

    /// Runs one frame of dt seconds.
    void step(double dt);
    /// One frame of a window's loop: waits for the frame's time at the requested rate (while nothing moves, for
    /// input or the next timed step instead) and steps by the real time that passed.
    void step_paced();
    /// Whether a frame is being stepped right now.
    bool in_frame() const { return in_frame_; }

    /// The frame clock (advanced only by step).
    const FrameClock& clock() const { return clock_; }
    /// Frame input.
    Input& input() { return input_; }
    /// UI event routing, selection and the global input block.
    EventSystem& events() { return events_; }
    /// Step sequences.
    SequenceRunner& sequences() { return sequences_; }
    /// The render backend.
    RenderBackend& backend() { return backend_; }
    /// The audio device.
    AudioDevice& audio() { return audio_; }

    /// Requested frames per second (60 by default).
    int target_frame_rate() const { return target_fps_; }
    void set_target_frame_rate(int fps) { target_fps_ = fps > 0 ? fps : 60; }

    /// Where the reference canvas is drawn in the backend's window: scaled uniformly to fit, centred.
    Viewport viewport() const { return fit_viewport(backend_.screen_size()); }
    /// Size in pixels of the app's screen, the viewport: pointer positions, cameras and screen zones all use
    /// it, with the origin at the viewport's bottom-left corner.
    Vec2 screen_size() const;
    /// Size of the UI canvas in reference units (always 1920 x 1080).
    Vec2 canvas_size() const { return {kReferenceWidth, kReferenceHeight}; }
    /// Pixels per reference unit.
    float ui_scale() const;
    /// Converts screen pixels (y upwards, viewport origin) to canvas units and back.
    Vec2 screen_to_canvas(Vec2 pixels) const { return pixels / ui_scale(); }
    Vec2 canvas_to_screen(Vec2 canvas) const { return canvas * ui_scale(); }

    /// Counts the frames in which something drawn or laid out may have changed: input, a component started or
    /// busy in its update, a sequence resumed, an animation playing, objects made, moved, switched or
    /// destroyed, a runtime picture's new frame, a new screen size, a scene switch. While it stands still a
    /// window's frame skips its layout pass and its draw list (the window keeps showing the last one).
    std::uint64_t change_count() const { return change_count_; }
    /// Tells the loop that the state changed outside what change_count() watches: the next frame lays out and
    /// draws again.
    void mark_changed() { changed_ = true; }
    /// Real seconds the window's loop may wait for input before the next frame: 0 while anything moves or is
    /// polled every frame, else the time to the next timed sequence step (infinity when none is due).
    double idle_seconds() const;

    /// Lays out the UI below object (the whole tree when null) now: layout groups, fitted sizes, scroll
    /// views.
    void rebuild_layout(Object* object = nullptr);
    /// Builds the draw list of the current state.
    DrawList build_draw_list();
    /// Renders the current state into a PNG through the backend.
    Status screenshot(const std::string& png_path);

    /// Fired at the very end of every frame, after drawing (a frame recorder listens here).
    Event<> frame_ended;

    /// Asks the app to quit (the main loop checks it).
    void request_quit() { quit_ = true; }
    bool quit_requested() const { return quit_ || input_.quit_requested(); }

  private:
    friend class Object;
    // Tells the components of object and of its active descendants that they became active (or inactive).
    void notify_activation(Object& object, bool active);
    void switch_scene(const std::string& name);
    void flush_destroys();
    void destroy_now(std::unique_ptr<Object> object);
    void notify_destroy(Object& object);
    std::unique_ptr<Object> copy_tree(const Object& original, Object* parent, CloneMap& map);
    void collect_components(Object& o, bool parent_active, std::vector<Component*>& out);

    RenderBackend& backend_;
    AudioDevice& audio_;
    FrameClock clock_;
    Input input_;
    EventSystem events_;
    PointerReactions reactions_;
    TriggerContacts triggers_;
    SequenceRunner sequences_;
    SceneRegistry scenes_;
    std::unique_ptr<Object> scene_root_;
    std::unique_ptr<Object> persistent_root_;
    std::string scene_name_;
    std::string pending_scene_;
    std::shared_ptr<SceneLoad> pending_async_;
    std::vector<Object*> destroy_queue_;
    std::vector<Component*> scratch_;
    std::vector<Collider*> colliders_;
    int target_fps_ = 60;
    std::uint64_t change_count_ = 0;
    std::uint64_t seen_resumes_ = 0;
    std::uint64_t seen_picture_generation_ = 0;
    Vec2 seen_screen_size_;
    // Frames still laid out and drawn after the last change, so that what one frame's layout moves reaches
    // the components and the picture on the next.
    int settle_frames_ = 0;
    bool changed_ = true;
    bool frame_busy_ = true;
    double updates_wake_in_ = 0;
    bool in_frame_ = false;
    bool quit_ = false;
    Engine* previous_current_ = nullptr;
};

} // namespace nubio
