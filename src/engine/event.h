#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace nubio {

/// A list of listeners fired together; copies (e.g. cloned widgets) start without listeners.
template <class... Args> class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Adds a listener and returns its id for remove().
    int add(Listener listener) {
        listeners_.push_back({++next_id_, std::move(listener)});
        return next_id_;
    }
    /// Removes the listener with this id, if present.
    void remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every listener.
    void remove_all() { listeners_.clear(); }
    /// Number of listeners.
    std::size_t size() const { return listeners_.size(); }
    /// Calls every listener in the order added; listeners may add or remove listeners meanwhile.
    void invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& e : snapshot)
            e.fn(args...);
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int next_id_ = 0;
};

} // namespace nubio
