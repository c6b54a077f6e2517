/*
 * Checks how several coroutine tasks are joined or raced, and what becomes of the ones that lose,
 * fail or are canceled. Small helper coroutines wait on scaled delays and then return, throw or
 * write to a shared log, and each test steps the app by frames of 0.1 seconds and compares that
 * log in order. Tasks start running when they are created, so their delays count from the call and
 * not from the moment they are awaited.
 */
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "AsyncTestSupport.h"

namespace {

using async_test::AsyncTest;
using async_test::Mark;
using engine::OperationCanceled;
using engine::Scheduler;
using engine::Task;
using engine::Time;
using Log = async_test::Log;

// The value is held in the coroutine until the delay ends, so tasks can be made to finish in
// another order than they were passed.
template <class T>
Task<T> ValueAfter(Scheduler& tasks, double seconds, T value) {
    co_await engine::Delay(tasks, seconds);
    co_return value;
}

Task<> FailAfter(Scheduler& tasks, double seconds, std::string message) {
    co_await engine::Delay(tasks, seconds);
    throw std::runtime_error(message);
}

// Logs when it is unwound and when it gets past its wait.
Task<int> Guarded(Scheduler& tasks, Log& log, std::string name, double seconds, int value) {
    // The mark is declared before the wait, so it is logged last on a normal end and is the only
    // entry when the wait is canceled.
    const Mark mark(log, name + " unwound");
    co_await engine::Delay(tasks, seconds);
    log.push_back(name + " continued");
    co_return value;
}

Task<> AllOfMixed(Scheduler& tasks, const Time& time, Log& log) {
    // A task without a value still fills a place in the tuple, which is why three names are bound
    // for two useful results.
    auto [number, text, none] = co_await engine::WhenAll(ValueAfter(tasks, 0.3, 4),
                                                         ValueAfter<std::string>(tasks, 0.1, "x"),
                                                         engine::Delay(tasks, 0.2));
    (void)none;
    log.push_back(std::to_string(number) + text + " in frame " + std::to_string(time.FrameCount()));
}

TEST_F(AsyncTest, WhenAllGivesEveryValueInOrderOnceTheSlowestEnds) {
    Task<> task = AllOfMixed(tasks(), time(), log);
    // More steps than needed: the logged frame number shows that the routine resumed in frame 3,
    // when the 0.3 second wait ended.
    app.Step(5);
    EXPECT_EQ(log, (Log{"4x in frame 3"}));
}

TEST_F(AsyncTest, WhenAllOfAVectorAndOfNothing) {
    std::vector<Task<int>> parts;
    parts.push_back(ValueAfter(tasks(), 0.2, 1));
    parts.push_back(ValueAfter(tasks(), 0.1, 2));
    Task<std::vector<int>> all = engine::WhenAll(std::move(parts));
    Task<> none = engine::WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(none.IsCompleted()) << "nothing to wait for";
    app.Step(2);
    // The second task ends first, after 0.1 seconds, yet the values stay in argument order.
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST_F(AsyncTest, WhenAllRethrowsTheFirstFaultOnlyAfterEveryTaskEnded) {
    Task<int> slow = Guarded(tasks(), log, "slow", 0.5, 1);
    auto all =
        engine::WhenAll(FailAfter(tasks(), 0.2, "second"), slow, FailAfter(tasks(), 0.1, "third"));
    // After 0.4 seconds both failing tasks have ended, but the slow one needs 0.5, so the joined
    // task must still be pending.
    app.Step(4);
    EXPECT_FALSE(all.IsCompleted());
    app.Step();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(log, (Log{"slow continued", "slow unwound"}));
    try {
        (void)all.Result();
        FAIL() << "expected the fault";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second") << "first in argument order";
    }
    EXPECT_EQ(slow.Result(), 1) << "a borrowed task keeps its value";
}

Task<> AwaitAll(Scheduler& tasks, Log& log) {
    co_await engine::WhenAll(Guarded(tasks, log, "a", 1.0, 0), Guarded(tasks, log, "b", 2.0, 0));
    log.push_back("after all");
}

TEST_F(AsyncTest, CancellingARoutineInWhenAllCancelsEveryTask) {
    Task<> task = AwaitAll(tasks(), log);
    task.Cancel();
    // Both unwind inside the Cancel call, without a step, and the line after the await is never
    // logged.
    EXPECT_EQ(log, (Log{"a unwound", "b unwound"}));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

Task<> RaceAndLog(Scheduler& tasks, const Time& time, Log& log) {
    Task<int> fast = Guarded(tasks, log, "fast", 0.2, 10);
    Task<int> slow = Guarded(tasks, log, "slow", 0.5, 20);
    // The loser is unwound before this await resumes, so its entry comes ahead of the winner line
    // in the log.
    const std::size_t winner = co_await engine::WhenAny(fast, slow);
    log.push_back("winner " + std::to_string(winner) + " = " + std::to_string(fast.Result()) +
                  " in frame " + std::to_string(time.FrameCount()));
    log.push_back(slow.IsCanceled() ? "slow canceled" : "slow running");
}

TEST_F(AsyncTest, WhenAnyGivesTheFirstAndCancelsTheLoser) {
    Task<> task = RaceAndLog(tasks(), time(), log);
    app.Step(10);
    EXPECT_EQ(log, (Log{"fast continued", "fast unwound", "slow unwound",
                        "winner 0 = 10 in frame 2", "slow canceled"}));
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

TEST_F(AsyncTest, WhenAnyWithADelayIsATimeout) {
    Task<std::size_t> race =
        engine::WhenAny(Guarded(tasks(), log, "work", 3.0, 0), engine::Delay(tasks(), 0.5));
    app.Step(5);
    // Index 1 is the delay: it ends at 0.5 seconds, long before the 3 seconds of work, and the
    // work is canceled.
    EXPECT_EQ(race.Result(), 1u);
    EXPECT_EQ(log, (Log{"work unwound"}));
}

TEST_F(AsyncTest, WhenAnyOfAFinishedTaskEndsInTheSameCall) {
    std::vector<Task<int>> entries;
    entries.push_back(Guarded(tasks(), log, "pending", 1.0, 1));
    entries.push_back(ValueAfter(tasks(), 0.1, 2));
    // One step finishes the 0.1 second task, so the race starts with a finished entry between two
    // pending ones.
    app.Step();
    entries.push_back(Guarded(tasks(), log, "later", 1.0, 3));
    // The vector is passed without a move, so its tasks can still be inspected after the race.
    Task<std::size_t> race = engine::WhenAny(entries);
    ASSERT_TRUE(race.IsCompleted());
    EXPECT_EQ(race.Result(), 1u);
    EXPECT_EQ(entries[race.Result()].Result(), 2);
    EXPECT_TRUE(entries[0].IsCanceled());
    EXPECT_TRUE(entries[2].IsCanceled());
}

TEST_F(AsyncTest, WhenAnyEndsLikeItsFirstTaskWhenThatFails) {
    Task<std::size_t> faulted =
        engine::WhenAny(FailAfter(tasks(), 0.1, "lost"), Guarded(tasks(), log, "other", 1.0, 0));
    engine::CancellationTokenSource source;
    Task<std::size_t> canceled =
        engine::WhenAny(engine::Delay(tasks(), 1.0, engine::Clock::Scaled, source.Token()),
                        engine::Delay(tasks(), 2.0));
    // The token cancels the first delay ahead of its time. That decides the race as canceled, and
    // the 2 second delay must not be left waiting.
    source.Cancel();
    app.Step();
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

TEST_F(AsyncTest, WhenAnyNeedsATask) {
    std::vector<Task<>> none;
    EXPECT_THROW((void)engine::WhenAny(none), std::invalid_argument);
}

Task<> AwaitAny(Scheduler& tasks, Log& log) {
    (void)co_await engine::WhenAny(Guarded(tasks, log, "a", 1.0, 0),
                                   Guarded(tasks, log, "b", 2.0, 0));
    log.push_back("after any");
}

TEST_F(AsyncTest, CancellingARoutineInWhenAnyCancelsEveryTask) {
    Task<> task = AwaitAny(tasks(), log);
    task.Cancel();
    EXPECT_EQ(log, (Log{"a unwound", "b unwound"}));
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
