#pragma once

#include "engine/component.h"

#include <vector>

namespace nubio {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
  public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o), allow_switch_off(o.allow_switch_off) {}

    /// Whether tapping the toggle that is on may switch it off (leaving all off).
    bool allow_switch_off = false;

    /// Whether any toggle of the group is on.
    bool any_on() const;
    /// The toggles that are on.
    std::vector<Toggle*> active_toggles() const;
    /// Switches every toggle off (with their change events).
    void set_all_off();
    /// The toggles of the group.
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    /// Called by a toggle that switched on: the others go off (notifying only when notify).
    void notify_on(Toggle* toggle, bool notify);
    void add(Toggle* toggle);
    void remove(Toggle* toggle);

    void on_destroy() override;
    std::unique_ptr<Component> clone() const override { return std::make_unique<ToggleGroup>(*this); }

  private:
    std::vector<Toggle*> toggles_;
};

} // namespace nubio
