/*
 * Keeps an on/off state in step with its graphic and its group. Taps and both setters go through
 * set, while set_group and remap keep the group's list and group_ in agreement.
 */
#include "engine/ui/toggle.h"

#include "engine/object.h"
#include "engine/ui/toggle_group.h"

namespace nubio {

// The copy holds the group pointer without being in that group's list; remap settles this.
Toggle::Toggle(const Toggle& o)
    : CopyableComponent<Toggle, Selectable>(o), graphic(o.graphic), is_on_(o.is_on_), group_(o.group_) {}

void Toggle::set_is_on(bool on) {
    set(on, true);
}

void Toggle::set_is_on_without_notify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (on == is_on_)
        return;
    is_on_ = on;
    sync_graphic();
    // The state is already stored here, and the other toggles go off before this one's own event
    // fires.
    if (on && group_)
        group_->notify_on(this, notify);
    if (notify)
        on_value_changed.invoke(on);
}

void Toggle::set_group(ToggleGroup* group) {
    if (group_)
        group_->remove(this);
    group_ = group;
    if (group_) {
        group_->add(this);
        if (is_on_)
            group_->notify_on(this, false);
    }
}

void Toggle::handle_click(const PointerEvent& e) {
    if (!is_interactable())
        return;
    // Tapping the toggle that is on does nothing unless the group allows all to be off.
    if (is_on_ && group_ && !group_->allow_switch_off)
        return;
    set(!is_on_, true);
}

void Toggle::sync_graphic() {
    if (graphic)
        graphic->set_active(is_on_);
}

void Toggle::start() {
    sync_graphic();
}

void Toggle::on_destroy() {
    if (group_)
        group_->remove(this);
    group_ = nullptr;
}

void Toggle::remap(const CloneMap& map) {
    graphic = map.object(graphic);
    ToggleGroup* g = map.component(group_);
    // Cleared without calling remove, as the copy was never added to the old group.
    group_ = nullptr;
    if (g) {
        group_ = g;
        g->add(this);
    }
}

} // namespace nubio
