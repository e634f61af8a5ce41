/*
 * Passes a component's sequence calls on to the engine's sequences, naming the component as owner
 * so that its sequences can be stopped by name or together.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace nubio {

Component::~Component() = default;

Engine& Component::engine() const {
    // Needs an attached object: object_ is still null in a constructor.
    return object_->engine();
}

SequenceHandle Component::start_sequence(Task task, std::string name) {
    return engine().sequences().start(std::move(task), this, std::move(name));
}

void Component::stop_sequence(SequenceHandle handle) {
    engine().sequences().stop(handle);
}

void Component::stop_sequences(std::string_view name) {
    engine().sequences().stop_named(this, name);
}

void Component::stop_all_sequences() {
    engine().sequences().stop_owner(this);
}

} // namespace nubio
