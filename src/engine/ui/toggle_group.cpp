/*
 * Switches the other toggles off when one goes on, through a list of non-owning pointers that
 * toggles join and leave themselves.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace nubio {

bool ToggleGroup::any_on() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->is_on(); });
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->is_on())
            out.push_back(t);
    return out;
}

void ToggleGroup::set_all_off() {
    // Change events run during the loop and may add or remove toggles, so it goes over a copy of
    // the list.
    auto copy = toggles_;
    for (Toggle* t : copy)
        t->set(false, true);
}

void ToggleGroup::notify_on(Toggle* toggle, bool notify) {
    auto copy = toggles_;
    for (Toggle* t : copy)
        if (t != toggle && t->is_on())
            t->set(false, notify);
}

void ToggleGroup::add(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::remove(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::on_destroy() {
    // Clears the links directly, so toggles that outlive the group do not call into it.
    for (Toggle* t : toggles_)
        t->group_ = nullptr;
    toggles_.clear();
}

} // namespace nubio
