// Step sequences on fake time: every wait kind, stopping, cancellation with the owner, futures.

#include "engine_fixture.h"

#include <future>
#include <thread>
#include <vector>

using namespace nubio;
using nubio::testing::EngineTest;
using nubio::testing::Probe;

namespace {
// Sequences are coroutines returning Task, started on an owner component and resumed by the engine
// as frames go by. The tests move fake time with frames() or advance(), and the coroutine bodies
// write to log or to locals, so what has run, and in which frame, can be read between calls. The
// owner matters as much as the coroutine: sequences are counted, stopped and cancelled through it.
class SequenceTest : public EngineTest {
  protected:
    Probe* owner = engine.create_object("Owner")->add<Probe>();
    std::vector<std::string> log;

    // The tag is taken by value because the coroutine outlives the call that made it; a reference
    // to the caller's temporary would dangle after the first wait. For ("a", 2, 0.05) the log
    // becomes a0, a1, aend, with a pause before each of the last two.
    Task steps(std::string tag, int n, double pause) {
        for (int i = 0; i < n; ++i) {
            log.push_back(tag + std::to_string(i));
            co_await wait_seconds(pause);
        }
        log.push_back(tag + "end");
    }
};
} // namespace

TEST_F(SequenceTest, FirstStepRunsAtOnceAndWaitSecondsResumesOnTheFrameItIsDue) {
    frames(1);
    owner->start_sequence(steps("a", 2, 0.05));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"})) << "the first step runs inside start_sequence";
    frames(2);
    EXPECT_EQ(log.size(), 1u) << "0.05 s at 60 fps is three frames, not two";
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
    // The second wait counts from the frame that logged a1, so it takes three more frames.
    frames(3);
    EXPECT_EQ(log.back(), "aend");
    EXPECT_EQ(engine.sequences().count(owner), 0u);
}

TEST_F(SequenceTest, ZeroSecondWaitStillLastsUntilTheNextFrame) {
    frames(1);
    owner->start_sequence(steps("z", 1, 0));
    EXPECT_EQ(log.size(), 1u);
    frames(1);
    EXPECT_EQ(log.back(), "zend");
}

TEST_F(SequenceTest, NextFrameEndOfFrameAndUntil) {
    bool flag = false;
    int end_of_frame_seen_at = -1;
    // The captures live in the closure, not in the coroutine's frame. The lambda must therefore
    // stay a named local that outlives the sequence; a temporary closure would leave the later
    // steps reading freed captures.
    auto seq = [&]() -> Task {
        co_await wait_next_frame();
        log.push_back("next");
        co_await wait_end_of_frame();
        end_of_frame_seen_at = static_cast<int>(engine.clock().frame());
        co_await wait_until([&] { return flag; });
        log.push_back("until");
    };
    frames(1);
    owner->start_sequence(seq());
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"next"}));
    EXPECT_EQ(end_of_frame_seen_at, static_cast<int>(engine.clock().frame()))
        << "end of frame is the same frame";
    frames(5);
    EXPECT_EQ(log.size(), 1u);
    flag = true;
    frames(1);
    EXPECT_EQ(log.back(), "until");
}

TEST_F(SequenceTest, StopOneStopByNameAndStopAll) {
    frames(1);
    // A hundred pauses of 0.1 s make 10 s, so no sequence ends by itself here and the count falls
    // only through the stop calls.
    auto a = owner->start_sequence(steps("a", 100, 0.1), "lento");
    owner->start_sequence(steps("b", 100, 0.1), "lento");
    auto c = owner->start_sequence(steps("c", 100, 0.1), "altro");
    EXPECT_EQ(engine.sequences().count(owner), 3u);
    // Stopping by handle ends only a, although b has the same name; the stop by name then takes b
    // and leaves c.
    owner->stop_sequence(a);
    EXPECT_FALSE(engine.sequences().is_running(a));
    owner->stop_sequences("lento");
    EXPECT_EQ(engine.sequences().count(owner), 1u);
    EXPECT_TRUE(engine.sequences().is_running(c));
    owner->stop_all_sequences();
    EXPECT_EQ(engine.sequences().count(owner), 0u);
    // Drops the first steps, logged at the start, so that an entry found later could only come
    // from a resumed sequence.
    log.clear();
    advance(1);
    EXPECT_TRUE(log.empty()) << "stopped sequences never resume";
}

TEST_F(SequenceTest, StopAllFromInsideGoesOnToTheNextWait) {
    frames(1);
    auto seq = [&]() -> Task {
        log.push_back("before");
        // The sequence stops itself while its own code is running, so its frame cannot be freed on
        // the spot: the step runs on to its next co_await and is not resumed from there.
        owner->stop_all_sequences();
        log.push_back("after stop, same step");
        co_await wait_next_frame();
        log.push_back("never");
    };
    owner->start_sequence(seq());
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after stop, same step"}));
}

TEST_F(SequenceTest, DestroyingTheOwnerCancelsItsSequences) {
    frames(1);
    struct Guard {
        int* n;
        ~Guard() { ++*n; }
    };
    int frames_freed = 0;
    auto seq = [&]() -> Task {
        // A local of the coroutine, destroyed with its frame; the counter shows the release even
        // though the body never reaches its end.
        Guard g{&frames_freed};
        co_await wait_seconds(10);
        log.push_back("never");
    };
    owner->start_sequence(seq());
    engine.destroy(owner->object());
    EXPECT_EQ(frames_freed, 0) << "destroy is deferred to the end of the frame";
    frames(1);
    EXPECT_EQ(frames_freed, 1) << "the coroutine frame is released with its owner";
    // Counts over every owner, since this one no longer exists and cannot be passed.
    EXPECT_EQ(engine.sequences().count(), 0u);
    advance(11);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, AwaitsAFutureFilledByAWorkerAndReadsItOnTheMainLoop) {
    std::promise<std::string> promise;
    std::future<std::string> answer = promise.get_future();
    std::thread::id read_on;
    std::string got;
    auto seq = [&]() -> Task {
        // A std::future can only be moved, so answer is empty once this line has run.
        got = co_await std::move(answer);
        read_on = std::this_thread::get_id();
    };
    frames(1);
    owner->start_sequence(seq());
    frames(3);
    EXPECT_TRUE(got.empty());
    std::thread worker([&] { promise.set_value("{\"ok\":true}"); });
    // Joining first makes it certain that the value is set, so an empty got can only mean that no
    // frame has polled yet.
    worker.join();
    EXPECT_TRUE(got.empty()) << "the value arrives only when the loop polls";
    frames(1);
    EXPECT_EQ(got, "{\"ok\":true}");
    EXPECT_EQ(read_on, std::this_thread::get_id());
}

TEST_F(SequenceTest, NestedTaskRunsInlineAndErrorsAreContained) {
    auto inner = [&]() -> Task {
        co_await wait_seconds(0.1);
        log.push_back("inner");
    };
    auto outer = [&]() -> Task {
        co_await inner();
        log.push_back("outer");
        // Thrown from a step resumed by the engine: if it were not caught there, it would come out
        // of advance() and fail the test.
        throw std::runtime_error("boom");
    };
    frames(1);
    owner->start_sequence(outer(), "nested");
    advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(engine.sequences().count(), 0u) << "a throwing sequence ends, the loop goes on";
}
