/*
 * Tests two rules of the scheduler: Tick refuses a call from a routine that it is itself resuming,
 * and cancelling a delay removes its wait at once instead of keeping it until it is due.
 */
#include <stdexcept>
#include <vector>

#include "AsyncTestSupport.h"

namespace {

using async_test::AsyncTest;
using engine::Scheduler;
using engine::Task;

Task<> TickFromInside(Scheduler& tasks, async_test::Log& log) {
    // Waiting one frame first puts the rest of the routine inside a running Tick.
    co_await engine::NextFrame(tasks);
    try {
        tasks.Tick();
    } catch (const std::logic_error&) {
        log.push_back("refused");
    }
}

TEST_F(AsyncTest, TickIsNotReentrant) {
    Task<> task = TickFromInside(tasks(), log);
    app.Step();
    EXPECT_EQ(log, (async_test::Log{"refused"}));
}

Task<> WaitThenCount(Scheduler& tasks, double seconds, engine::CancellationToken token,
                     int& finished) {
    co_await engine::Delay(tasks, seconds, engine::Clock::Scaled, token);
    ++finished;
}

TEST_F(AsyncTest, CancelledDelaysLeaveNoWaitBehind) {
    engine::CancellationTokenSource source;
    int finished = 0;
    std::vector<Task<>> cancelled;
    for (int i = 0; i < 500; ++i) {
        cancelled.push_back(WaitThenCount(tasks(), 100.0 + i, source.Token(), finished));
    }
    Task<> kept = WaitThenCount(tasks(), 0.3, {}, finished);
    app.Step();
    EXPECT_EQ(tasks().WaitCount(), 501u);
    source.Cancel();
    // No step lies between the cancel and this check. The one wait left is the 0.3 s delay, which
    // was given an empty token and ends in frame 3.
    EXPECT_EQ(tasks().WaitCount(), 1u);
    app.Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

}  // namespace
