/*
 * Tests the basic behaviour of Task coroutines: when they run, how values, exceptions and
 * cancellation reach the awaiter, and what a handle may be used for. A routine runs inside the
 * call that starts it until its first real wait; after that a step of the app resumes it, or
 * Cancel makes the wait throw OperationCanceled. Small routines write to the fixture's log, from
 * which the tests read the order of events.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "AsyncTestSupport.h"

namespace {

using async_test::AsyncTest;
using async_test::Mark;
using engine::OperationCanceled;
using engine::Scheduler;
using engine::Task;
using engine::TaskStatus;
using engine::Time;
using Log = async_test::Log;

Task<int> Immediate(Log& log, int value) {
    log.push_back("immediate");
    co_return value;
}

Task<> AwaitImmediate(Log& log) {
    log.push_back("before");
    const int value = co_await Immediate(log, 7);
    log.push_back("after " + std::to_string(value));
}

TEST_F(AsyncTest, RunsEagerlyAndAwaitingAFinishedTaskContinuesInTheSameCall) {
    Task<> task = AwaitImmediate(log);
    EXPECT_EQ(log, (Log{"before", "immediate", "after 7"}));
    EXPECT_TRUE(task.IsCompleted());
    // No frame has been stepped: neither the call nor the await of a finished task needed the
    // scheduler.
    EXPECT_EQ(Frame(), 0);
}

Task<int> DelayedValue(Scheduler& tasks, Log& log, double seconds, int value) {
    log.push_back("child started");
    co_await engine::Delay(tasks, seconds);
    co_return value;
}

Task<int> AwaitDelayed(Scheduler& tasks, const Time& time, Log& log) {
    // The child's delay is due at 0.3 s, in frame 3, and this routine goes on in that same frame
    // rather than the next. It then returns 5 * 2 = 10.
    const int value = co_await DelayedValue(tasks, log, 0.3, 5);
    log.push_back("parent resumed in frame " + std::to_string(time.FrameCount()));
    co_return value * 2;
}

TEST_F(AsyncTest, RunsUntilTheFirstWaitAndTheAwaiterResumesInTheChildsFrame) {
    Task<int> task = AwaitDelayed(tasks(), time(), log);
    EXPECT_EQ(log, (Log{"child started"}));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW((void)task.Result(), std::logic_error);

    app.Step(3);
    EXPECT_EQ(log.back(), "parent resumed in frame 3");
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result(), 10);
}

// With afterAWait false the throw happens inside the starting call. It does not escape from there
// but is kept in the task until someone awaits it or asks for Result.
Task<int> Throws(Scheduler& tasks, bool afterAWait) {
    if (afterAWait) {
        co_await engine::NextFrame(tasks);
    }
    throw std::runtime_error("boom");
}

Task<> CatchFrom(Scheduler& tasks, bool afterAWait, Log& log) {
    try {
        (void)co_await Throws(tasks, afterAWait);
    } catch (const std::runtime_error& error) {
        log.push_back(std::string("caught ") + error.what());
    }
}

TEST_F(AsyncTest, ExceptionsReachTheAwaiterAndResult) {
    for (bool afterAWait : {false, true}) {
        SCOPED_TRACE(afterAWait);
        log.clear();
        Task<> parent = CatchFrom(tasks(), afterAWait, log);
        Task<int> direct = Throws(tasks(), afterAWait);
        app.Step();
        EXPECT_EQ(log, (Log{"caught boom"}));
        EXPECT_TRUE(parent.IsCompleted());
        // The parent handled the exception, so it ended normally; the task that is read directly
        // keeps its failure.
        EXPECT_FALSE(parent.IsFaulted());
        EXPECT_TRUE(direct.IsFaulted());
        EXPECT_THROW((void)direct.Result(), std::runtime_error);
    }
}

Task<> CountFrames(Scheduler& tasks, int frames, int& counted) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame(tasks);
        ++counted;
    }
}

TEST_F(AsyncTest, DroppingOrMovingTheHandleDoesNotStopTheRoutine) {
    int dropped = 0;
    int moved = 0;
    (void)CountFrames(tasks(), 3, dropped);
    Task<> original = CountFrames(tasks(), 3, moved);
    // Moving leaves the original empty, and the routine goes on regardless, just like the one
    // whose handle was dropped above.
    Task<> holder = std::move(original);
    EXPECT_FALSE(original.Valid());
    app.Step(5);
    EXPECT_EQ(dropped, 3);
    EXPECT_EQ(moved, 3);
    EXPECT_TRUE(holder.IsCompleted());
}

TEST_F(AsyncTest, EmptyTasksCannotBeAwaitedOrRead) {
    Task<int> empty;
    EXPECT_FALSE(empty.Valid());
    EXPECT_FALSE(empty.IsCompleted());
    // There is no routine to cancel, so this must simply return.
    empty.Cancel();
    EXPECT_THROW((void)empty.Result(), std::logic_error);
    // Called by name, since a test body is not a coroutine and cannot use co_await.
    EXPECT_THROW((void)empty.operator co_await(), std::logic_error);
}

Task<int> GuardedWait(Scheduler& tasks, Log& log, std::string name) {
    const Mark mark(log, name + " unwound");
    co_await engine::Delay(tasks, 10.0);
    log.push_back(name + " continued");
    co_return 1;
}

Task<> AwaitGuarded(Scheduler& tasks, Log& log) {
    try {
        (void)co_await GuardedWait(tasks, log, "child");
        log.push_back("parent continued");
    } catch (const OperationCanceled&) {
        log.push_back("parent canceled");
        throw;
    }
}

TEST_F(AsyncTest, CancelUnwindsTheCurrentWaitAtOnce) {
    Task<int> task = GuardedWait(tasks(), log, "task");
    app.Step();
    task.Cancel();
    EXPECT_EQ(log, (Log{"task unwound"}));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW((void)task.Result(), OperationCanceled);
    EXPECT_EQ(tasks().WaitCount(), 0u);
    // A second cancel has no effect, and running past the 10 s due time does not resume the
    // routine: the log keeps its one entry.
    task.Cancel();
    app.RunFor(11.0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AsyncTest, CancelReachesTheChildTaskBeingAwaited) {
    Task<> parent = AwaitGuarded(tasks(), log);
    app.Step();
    parent.Cancel();
    EXPECT_EQ(log, (Log{"child unwound", "parent canceled"}));
    EXPECT_TRUE(parent.IsCanceled());
}

Task<> KeepsWaitingAfterCancel(Scheduler& tasks, Log& log) {
    try {
        co_await engine::NextFrame(tasks);
    } catch (const OperationCanceled&) {
        log.push_back("first canceled");
    }
    try {
        // Begun after the cancel was caught, this wait throws at once without needing a frame.
        // Both entries are therefore logged within the single Cancel call.
        co_await engine::NextFrame(tasks);
        log.push_back("second resumed");
    } catch (const OperationCanceled&) {
        log.push_back("second canceled");
    }
}

TEST_F(AsyncTest, CancellationIsStickyForLaterWaits) {
    Task<> task = KeepsWaitingAfterCancel(tasks(), log);
    task.Cancel();
    EXPECT_EQ(log, (Log{"first canceled", "second canceled"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << "it handled the cancellation itself";
}

TEST_F(AsyncTest, WithCancellationLinksAToken) {
    engine::CancellationTokenSource source;
    Task<int> linked = GuardedWait(tasks(), log, "linked").WithCancellation(source.Token());
    Task<int> other = GuardedWait(tasks(), log, "other");
    source.Cancel();
    EXPECT_EQ(log, (Log{"linked unwound"}));
    EXPECT_TRUE(linked.IsCanceled());
    EXPECT_FALSE(other.IsCompleted());

    Task<int> late = GuardedWait(tasks(), log, "late");
    // The returned value is not used here: the link is made on the task itself.
    late.WithCancellation(source.Token());
    EXPECT_TRUE(late.IsCanceled()) << "a token cancelled already cancels at once";
    other.Cancel();
}

Task<> AwaitShared(Task<int>& shared, Log& log) {
    try {
        (void)co_await shared;
    } catch (const std::logic_error& error) {
        log.push_back(error.what());
    }
}

TEST_F(AsyncTest, OnlyOneRoutineMayAwaitATaskAtATime) {
    Task<int> shared = GuardedWait(tasks(), log, "shared");
    Task<> first = AwaitShared(shared, log);
    // The first awaiter keeps its place; the second gets the error at its own co_await and ends
    // after logging it.
    Task<> second = AwaitShared(shared, log);
    EXPECT_EQ(log, (Log{"A task can be awaited only once at a time"}));
    shared.Cancel();
    EXPECT_TRUE(first.IsCompleted());
}

Task<std::unique_ptr<int>> MoveOnly() {
    co_return std::make_unique<int>(4);
}

Task<> AwaitMoveOnly(int& out) {
    Task<std::unique_ptr<int>> task = MoveOnly();
    // Awaiting an rvalue moves the result out of the task; a unique_ptr could not be copied from
    // it.
    const std::unique_ptr<int> value = co_await std::move(task);
    out = *value;
}

TEST_F(AsyncTest, MoveOnlyValuesMoveOutOfAnRvalueAwait) {
    int out = 0;
    Task<> task = AwaitMoveOnly(out);
    EXPECT_EQ(out, 4);
}

}  // namespace
