#pragma once

#include <utility>
#include <vector>

namespace nubio {

class Collider;
class Object;

/// Follows which colliders overlap a trigger from frame to frame and tells both objects' components
/// when a contact begins and ends (a frame-loop pass).
class TriggerContacts {
  public:
    /// Compares this frame's overlaps among colliders (the enabled colliders of active objects that are
    /// not being destroyed, in tree order) with the last frame's and delivers the enter and exit events.
    /// An object being destroyed thus leaves its contacts with an exit to the other side, in the frame
    /// that frees it; it hears nothing itself.
    void run(const std::vector<Collider*>& colliders);
    /// Drops the contacts of an object that is freed now (one destroyed during this very pass leaves
    /// without exit events).
    void forget(Object* object);
    /// The contacts of the last run, each pair in tree order.
    const std::vector<std::pair<Collider*, Collider*>>& contacts() const { return contacts_; }

  private:
    std::vector<std::pair<Collider*, Collider*>> contacts_;
};

} // namespace nubio
