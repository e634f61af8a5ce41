#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nubio {

class Component;
class FrameClock;
class SequenceRunner;
struct SequenceState;

/// Identifies a started sequence for stop and is_running.
struct SequenceHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

/// A step sequence: a C++20 coroutine (return type Task) run by the engine's frame loop.
/// Inside it, co_await wait_seconds(s), wait_end_of_frame(), wait_next_frame(), wait_until(pred),
/// a std::future<T> (polled once per frame; the value is read on the main loop) or another Task
/// (runs inline and resumes the caller when it ends).
class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    template <class T> struct FutureAwaiter;

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class T> FutureAwaiter<T> await_transform(std::future<T>&& f) {
            return FutureAwaiter<T>{std::move(f)};
        }
        template <class T> FutureAwaiter<T> await_transform(std::future<T>& f) {
            return FutureAwaiter<T>{std::move(f)};
        }
        template <class A> A&& await_transform(A&& a) { return std::forward<A>(a); }
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    /// Whether the coroutine has run to its end.
    bool done() const { return !handle_ || handle_.done(); }
    /// Whether this Task holds a coroutine.
    bool valid() const { return static_cast<bool>(handle_); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error)
                std::rethrow_exception(child.promise().error);
        }
    };
    /// Awaiting a Task runs it inline as part of the awaiting sequence.
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    /// The coroutine handle (for the runner).
    Handle handle() const { return handle_; }
    /// Gives up ownership of the coroutine.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

/// What a suspended sequence is waiting for.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

/// Book-keeping of one running sequence (internal to the runner and the awaiters).
struct SequenceState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Task root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until_time = 0;
    std::uint64_t wait_frame = 0;
    std::function<bool()> predicate;
    bool stopped = false;
    bool running = false;
    bool finished = false;
};

/// Owns and resumes every step sequence of an engine.
class SequenceRunner {
  public:
    explicit SequenceRunner(const FrameClock& clock) : clock_(clock) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    /// Starts a sequence for owner (may be null) and runs it to its first wait.
    SequenceHandle start(Task task, Component* owner, std::string name = {});
    /// Stops one sequence; a running one goes on to its next wait and ends there.
    void stop(SequenceHandle handle);
    /// Stops every sequence of owner started under name.
    void stop_named(const Component* owner, std::string_view name);
    /// Stops every sequence of owner.
    void stop_owner(const Component* owner);
    /// Stops every sequence of the engine.
    void stop_all();
    /// Whether the sequence is still alive (started, neither finished nor stopped).
    bool is_running(SequenceHandle handle) const;
    /// Number of live sequences, of one owner or of all (owner null and all_owners true).
    std::size_t count(const Component* owner) const;
    std::size_t count() const;

    /// Resumes the sequences whose wait (seconds, next frame, condition, future) is over.
    void run_frame();
    /// Resumes the sequences that wait for the end of the frame.
    void run_end_of_frame();

    /// How many times a sequence has been resumed (its first step included): what sequences change happens
    /// only then.
    std::uint64_t resumes() const { return resumes_; }
    /// Frame-clock seconds until a waiting sequence is due: 0 when one waits for the next frame, the end of
    /// the frame, a condition or a future (those are checked every frame), infinity with none waiting.
    double seconds_until_due() const;

    /// The runner and sequence being resumed right now (used by the awaiters).
    static SequenceRunner* current_runner();
    static SequenceState* current_state();
    /// Whether a sequence is being resumed right now.
    bool busy() const { return depth_ > 0; }
    /// The frame clock of this runner.
    const FrameClock& clock() const { return clock_; }

  private:
    void resume(SequenceState& s);
    void sweep();
    const FrameClock& clock_;
    std::vector<std::unique_ptr<SequenceState>> states_;
    std::uint64_t next_id_ = 0;
    std::uint64_t resumes_ = 0;
    int depth_ = 0;
};

namespace detail {
/// Records the wait of the current sequence; logs and returns false outside a sequence.
bool suspend_current(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> pred);
} // namespace detail

/// Awaitable: resumes on the first frame at least `seconds` of frame time later (never the same frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) {
        return detail::suspend_current(h, WaitKind::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
};
/// Awaitable: resumes in the sequence pass of the next frame.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) {
        return detail::suspend_current(h, WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};
/// Awaitable: resumes at the end of the current frame, after layout and drawing.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) {
        return detail::suspend_current(h, WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};
/// Awaitable: goes on at once when pred() holds, else checks it once per frame.
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred && pred(); }
    bool await_suspend(std::coroutine_handle<> h) {
        return detail::suspend_current(h, WaitKind::Until, 0, pred);
    }
    void await_resume() const noexcept {}
};

/// Awaitable over a std::future filled by a worker: polled once per frame; yields the value on the main loop.
template <class T> struct Task::FutureAwaiter {
    std::future<T> future;
    bool ready() const {
        return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool await_ready() const { return ready(); }
    bool await_suspend(std::coroutine_handle<> h) {
        return detail::suspend_current(h, WaitKind::Until, 0, [this] { return ready(); });
    }
    T await_resume() { return future.get(); }
};

inline WaitSeconds wait_seconds(double seconds) {
    return WaitSeconds{seconds};
}
inline WaitNextFrame wait_next_frame() {
    return {};
}
inline WaitEndOfFrame wait_end_of_frame() {
    return {};
}
inline WaitUntil wait_until(std::function<bool()> pred) {
    return WaitUntil{std::move(pred)};
}
/// Awaits a future (same as co_await on the future itself).
template <class T> Task::FutureAwaiter<T> wait_future(std::future<T> f) {
    return {std::move(f)};
}

} // namespace nubio
