#pragma once

#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace nubio {

class Object;
class ToggleGroup;

/// An on/off switch, optionally in a ToggleGroup. Its graphic (e.g. the check mark) is active while on.
class Toggle : public CopyableComponent<Toggle, Selectable> {
  public:
    Toggle() = default;
    Toggle(const Toggle& o);

    /// Object shown while the toggle is on.
    Object* graphic = nullptr;
    /// Fired with the new value whenever it changes through a tap or set_is_on.
    Event<bool> on_value_changed;

    bool is_on() const { return is_on_; }
    /// Sets the value; fires on_value_changed when it changes (and switches group mates off).
    void set_is_on(bool on);
    /// Sets the value without firing any change event (group mates go off silently too).
    void set_is_on_without_notify(bool on);
    /// The group, or null.
    ToggleGroup* group() const { return group_; }
    /// Joins a group (null leaves it); joining while on switches the others off silently.
    void set_group(ToggleGroup* group);

    void handle_click(const PointerEvent& e) override;
    void start() override;
    void on_destroy() override;
    void remap(const CloneMap& map) override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void sync_graphic();
    bool is_on_ = false;
    ToggleGroup* group_ = nullptr;
};

} // namespace nubio
