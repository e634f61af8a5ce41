#pragma once

#include "engine/sequence.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace nubio {

class Engine;
class Object;
class CloneMap;
class Collider;

/// Bits that tell the engine's passes which components an object carries, without a cast per frame.
enum ComponentTrait : std::uint32_t {
    kTraitGraphic = 1u << 0,
    kTraitLayout = 1u << 1,
    kTraitScrollView = 1u << 2,
    kTraitOpacityGroup = 1u << 3,
    kTraitClip = 1u << 4,
    kTraitSelectable = 1u << 5,
    kTraitWorldDrawable = 1u << 6,
    kTraitCollider = 1u << 7,
    kTraitAnimation = 1u << 8,
    kTraitCamera = 1u << 9,
    kTraitText = 1u << 10,
};

/// Behaviour attached to an object: started before its first update, updated once per frame while
/// its object is active in the hierarchy and it is enabled, told when it is destroyed. It owns the
/// step sequences it starts; they end with it.
class Component {
  public:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The object this component is attached to.
    Object* object() const { return object_; }
    /// The engine of the object.
    Engine& engine() const;

    /// Whether update() runs (start() still runs once the object is active).
    bool enabled = true;

    /// Called once, right before the first update of the component.
    virtual void start() {}
    /// Called once per frame with the frame time in seconds. An override that changes what is drawn or laid
    /// out keeps the window's loop awake; one that changed nothing this frame says so with idle_update().
    virtual void update(double dt) { idle_update(); }
    /// Called when the component's object is destroyed (also at a scene load); sequences are already stopped.
    virtual void on_destroy() {}
    /// Called once each time the object becomes active in the hierarchy ("whenever it comes into view"):
    /// at once when set_active() or a move under another parent switches it (or an ancestor) on, and,
    /// for an object that is active from the start or a freshly added component, in the frame's start
    /// pass right before start(). Switching off and on again within one frame gives one more call.
    virtual void on_activate() {}
    /// Called once when the object stops being active in the hierarchy (not when it is destroyed).
    virtual void on_deactivate() {}

    /// World pointer reactions of an object with a collider (press, drag while held, release).
    virtual void on_pointer_press() {}
    virtual void on_pointer_drag() {}
    virtual void on_pointer_release() {}
    /// The primary pointer, held down, moved onto this object's collider (the top-most one under it) from
    /// elsewhere: a press that began on another collider or on none. The collider pressed first gets
    /// on_pointer_press instead, and no enter while the pointer stays on it.
    virtual void on_pointer_enter() {}

    /// Contacts of this object's colliders with others, where at least one of the two is a trigger: enter
    /// in the first frame the two overlap, exit in the first frame they no longer do (moved apart,
    /// switched off or made inactive). other is the other object's collider.
    virtual void on_trigger_enter(Collider& other) {}
    virtual void on_trigger_exit(Collider& other) {}

    /// A copy for an instantiated template; components that cannot be copied return null and are skipped.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    /// Redirects links to objects and components of the template to their copies in a clone.
    virtual void remap(const CloneMap& map) {}
    /// The ComponentTrait bits of this component.
    virtual std::uint32_t traits() const { return 0; }

    /// Starts a step sequence owned by this component; its first step runs at once.
    SequenceHandle start_sequence(Task task, std::string name = {});
    /// Stops one sequence (a running one goes on to its next wait).
    void stop_sequence(SequenceHandle handle);
    /// Stops every sequence this component started under name.
    void stop_sequences(std::string_view name);
    /// Stops every sequence of this component.
    void stop_all_sequences();

    /// Whether start() has run.
    bool started() const { return started_; }

  protected:
    /// Tells the loop that this frame's update changed nothing drawn or laid out: a still window then skips
    /// its layout pass and its draw list. The update next has something to do within wake_in seconds (0: at
    /// the next frame, as a playing video does); until then a still window may sleep.
    void idle_update(double wake_in = kNeverDue) {
        idle_update_ = true;
        wake_in_ = wake_in;
    }
    /// A wake-up time that never comes.
    static constexpr double kNeverDue = std::numeric_limits<double>::infinity();

  private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool started_ = false;
    bool activation_notified_ = false;
    bool idle_update_ = false;
    double wake_in_ = kNeverDue;
};

/// Base for copyable components: clone() copies the component T (event listeners are not copied).
template <class T, class Base = Component> class CopyableComponent : public Base {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

/// A scene's controller: a component whose start() wires the screen and whose update() runs its per-frame
/// logic.
class Controller : public Component {};

} // namespace nubio
