/*
 * Runs coroutine step sequences on the frame loop. start() and the two frame passes hand a
 * sequence to resume(), which publishes it through g_runner and g_state so that an awaiter inside
 * the coroutine can record its wait by suspend_current(). Stopping only sets a flag; sweep() frees
 * stopped and finished states once no resume or pass is active, that is, when depth_ is 0.
 */
#include "engine/sequence.h"

#include "engine/clock.h"
#include "engine/log.h"

#include <algorithm>
#include <limits>

namespace nubio {

namespace {
// Set together by resume() for the length of one step and then restored, so both are null outside
// a sequence.
SequenceRunner* g_runner = nullptr;
SequenceState* g_state = nullptr;
// Absorbs rounding in summed frame times: with a deadline of 1.0, a clock at 0.9999999999 already
// counts as due.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    // An awaited child hands control straight to its awaiting coroutine. A root has no
    // continuation, and the no-op coroutine returns control to resume().
    auto next = h.promise().continuation;
    return next ? next : std::noop_coroutine();
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_)
        handle_.destroy();
}

namespace detail {
bool suspend_current(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> pred) {
    SequenceState* s = g_state;
    if (!s || !g_runner) {
        log_error("a step sequence awaited outside the engine's sequence runner; it goes on at once");
        return false;
    }
    // The leaf is the innermost suspended coroutine: when a Task awaits another, the next resume()
    // must continue the child, not the root.
    s->leaf = h;
    s->wait = kind;
    s->wait_frame = g_runner->clock().frame();
    s->until_time = g_runner->clock().now() + seconds;
    s->predicate = std::move(pred);
    return true;
}
} // namespace detail

SequenceRunner::~SequenceRunner() {
    states_.clear();
}

SequenceRunner* SequenceRunner::current_runner() {
    return g_runner;
}
SequenceState* SequenceRunner::current_state() {
    return g_state;
}

SequenceHandle SequenceRunner::start(Task task, Component* owner, std::string name) {
    if (!task.valid() || task.done())
        return {};
    auto state = std::make_unique<SequenceState>();
    // Counting up before use keeps id 0 for the invalid handle.
    state->id = ++next_id_;
    state->owner = owner;
    state->name = std::move(name);
    state->leaf = task.handle();
    state->root = std::move(task);
    // The state lives on the heap, so this reference survives states_ growing when the first step
    // starts further sequences.
    SequenceState& s = *state;
    const SequenceHandle handle{s.id};
    states_.push_back(std::move(state));
    resume(s);
    if (depth_ == 0)
        sweep(); // may free s when the sequence ended or stopped itself in its first step
    return handle;
}

void SequenceRunner::resume(SequenceState& s) {
    if (s.stopped || s.finished)
        return;
    // Saved because a step may start another sequence, which nests a second resume() inside this
    // one.
    auto* prev_runner = g_runner;
    auto* prev_state = g_state;
    g_runner = this;
    g_state = &s;
    // Cleared before the step; an awaiter that suspends sets it anew.
    s.wait = WaitKind::None;
    s.running = true;
    ++resumes_;
    ++depth_;
    s.leaf.resume();
    --depth_;
    s.running = false;
    g_runner = prev_runner;
    g_state = prev_state;
    if (s.root.done()) {
        s.finished = true;
        // A child's exception is rethrown in the Task awaiting it, so what nobody caught ends up
        // in the root's promise. It is logged here and goes no further.
        auto err = s.root.handle().promise().error;
        if (err) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                log_error("step sequence '" + s.name + "' failed: " + e.what());
            } catch (...) {
                log_error("step sequence '" + s.name + "' failed");
            }
        }
    }
}

void SequenceRunner::sweep() {
    // Destroying a coroutine frame runs destructors; never do it while one is being resumed.
    std::vector<std::unique_ptr<SequenceState>> dead;
    for (auto& s : states_)
        if ((s->stopped || s->finished) && !s->running)
            dead.push_back(std::move(s));
    // Compacting states_ before the frames are destroyed means that a destructor calling back into
    // the runner meets no moved-from entries.
    std::erase_if(states_, [](const std::unique_ptr<SequenceState>& s) { return !s; });
    dead.clear();
}

void SequenceRunner::stop(SequenceHandle handle) {
    // During a step or pass the flag is enough: resume() and both passes skip stopped sequences,
    // and the sweep follows when depth_ is back at 0.
    for (auto& s : states_)
        if (s->id == handle.id)
            s->stopped = true;
    if (depth_ == 0)
        sweep();
}

void SequenceRunner::stop_named(const Component* owner, std::string_view name) {
    for (auto& s : states_)
        if (s->owner == owner && s->name == name)
            s->stopped = true;
    if (depth_ == 0)
        sweep();
}

void SequenceRunner::stop_owner(const Component* owner) {
    for (auto& s : states_)
        if (s->owner == owner)
            s->stopped = true;
    if (depth_ == 0)
        sweep();
}

void SequenceRunner::stop_all() {
    for (auto& s : states_)
        s->stopped = true;
    if (depth_ == 0)
        sweep();
}

bool SequenceRunner::is_running(SequenceHandle handle) const {
    for (auto& s : states_)
        if (s->id == handle.id)
            return !s->stopped && !s->finished;
    return false;
}

std::size_t SequenceRunner::count(const Component* owner) const {
    return std::count_if(states_.begin(), states_.end(),
                         [owner](auto& s) { return s->owner == owner && !s->stopped && !s->finished; });
}

std::size_t SequenceRunner::count() const {
    return std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->stopped && !s->finished; });
}

void SequenceRunner::run_frame() {
    // Sequences started during this pass wait for a later frame: iterate over a snapshot.
    std::vector<SequenceState*> snapshot;
    snapshot.reserve(states_.size());
    for (auto& s : states_)
        snapshot.push_back(s.get());
    ++depth_; // no sweep while the snapshot is in use
    const double now = clock_.now();
    const auto frame = clock_.frame();
    for (SequenceState* s : snapshot) {
        // Checked at each turn, since a sequence resumed earlier in this pass may have stopped
        // this one.
        if (s->stopped || s->finished || s->running)
            continue;
        bool go = false;
        switch (s->wait) {
        case WaitKind::Seconds:
            // A wait of 0.5 s set at time 2.0 in frame 10 gives until_time 2.5 and ends on the
            // first frame after 10 that reaches it. Even 0 s needs a later frame.
            go = frame > s->wait_frame && now + kTimeEpsilon >= s->until_time;
            break;
        case WaitKind::NextFrame:
            go = frame > s->wait_frame;
            break;
        case WaitKind::Until:
            go = !s->predicate || s->predicate();
            break;
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            break;
        }
        if (go)
            resume(*s);
    }
    if (--depth_ == 0)
        sweep();
}

double SequenceRunner::seconds_until_due() const {
    double due = std::numeric_limits<double>::infinity();
    const double now = clock_.now();
    for (const auto& s : states_) {
        if (s->stopped || s->finished)
            continue;
        if (s->wait != WaitKind::Seconds)
            return 0;
        // A wait set in this frame is never over before the next one, whatever its length.
        if (s->wait_frame >= clock_.frame())
            return 0;
        // Takes off the same tolerance that run_frame() grants; a deadline already passed gives 0.
        due = std::min(due, std::max(0.0, s->until_time - now - kTimeEpsilon));
    }
    return due;
}

void SequenceRunner::run_end_of_frame() {
    // Each sequence gets one turn per pass, so a loop around wait_end_of_frame() advances once per
    // call.
    std::vector<SequenceState*> snapshot;
    for (auto& s : states_)
        if (s->wait == WaitKind::EndOfFrame)
            snapshot.push_back(s.get());
    ++depth_;
    for (SequenceState* s : snapshot)
        if (!s->stopped && !s->finished && !s->running && s->wait == WaitKind::EndOfFrame)
            resume(*s);
    if (--depth_ == 0)
        sweep();
}

} // namespace nubio
