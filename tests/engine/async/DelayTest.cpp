/*
 * Tests when Delay ends, counted in frames of a fixed length: on each clock at several time
 * scales, for odd durations, in due order and under a cancellation token. Routines begin either
 * between frames or in an Update through DuringUpdateOf, and waits are checked after Update, in
 * the task phase. An uncancelled delay ends in the first task phase at which its clock has reached
 * the due time, but not before the frame after it began.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "AsyncTestSupport.h"

namespace {

using async_test::AsyncTest;
using engine::Clock;
using engine::Delay;
using engine::Scheduler;
using engine::Task;
using engine::Time;

// Records the frame in whose task phase the delay ended.
Task<> RecordFinish(Scheduler& tasks, const Time& time, double seconds, Clock clock,
                    long& finishedFrame) {
    co_await Delay(tasks, seconds, clock);
    finishedFrame = time.FrameCount();
}

// The scale sets how far the scaled clock moves per frame: at 2.0 it gains 0.2 s, so 1 s takes 5
// frames; at 0.5 it gains 0.05 s and takes 20. Unscaled and real time gain 0.1 s whatever the
// scale, which gives 10.
struct ClockCase {
    const char* name;
    float timeScale;
    Clock clock;
    long expectedFrame;  // for a 1 s delay at 0.1 s per frame, started before frame 1
};

class DelayClockTest : public AsyncTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DelayClockTest, OneSecondEndsWhenItsClockHasAdvancedOneSecond) {
    const ClockCase& c = GetParam();
    time().SetTimeScale(c.timeScale);
    long finishedFrame = -1;
    Task<> task = RecordFinish(tasks(), time(), 1.0, c.clock, finishedFrame);
    // Thirty frames leave room for the slowest case, which ends in frame 20.
    app.Step(30);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(finishedFrame, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, DelayClockTest,
    ::testing::Values(ClockCase{"ScaledAtScale1", 1.0f, Clock::Scaled, 10},
                      ClockCase{"ScaledAtScale2IsHalfASecondOfUnscaledTime", 2.0f, Clock::Scaled,
                                5},
                      ClockCase{"ScaledAtHalfScale", 0.5f, Clock::Scaled, 20},
                      ClockCase{"UnscaledIgnoresScale2", 2.0f, Clock::Unscaled, 10},
                      ClockCase{"RealIgnoresScale2", 2.0f, Clock::Real, 10},
                      ClockCase{"UnscaledRunsAtScale0", 0.0f, Clock::Unscaled, 10},
                      ClockCase{"RealRunsAtScale0", 0.0f, Clock::Real, 10}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(AsyncTest, ScaledDelayNeverEndsAtScale0AndResumesWithTheScale) {
    time().SetTimeScale(0.0f);
    long finishedFrame = -1;
    Task<> task = RecordFinish(tasks(), time(), 1.0, Clock::Scaled, finishedFrame);
    // Ten seconds are 100 frames. Frames keep counting while scaled time stands still, so the full
    // second is still to come and ends in frame 100 + 10 = 110.
    app.RunFor(10.0);
    EXPECT_FALSE(task.IsCompleted());

    time().SetTimeScale(1.0f);
    app.Step(10);
    EXPECT_EQ(finishedFrame, 110);
}

TEST_F(AsyncTest, OneSecondAtThirtyFramesASecondIsThirtyFrames) {
    // 1/30 has no exact binary form, so a running sum may land just below 1.0. The expected 30
    // requires that such rounding does not cost an extra frame.
    app.SetFrameDelta(1.0 / 30.0);
    long finishedFrame = -1;
    Task<> task = RecordFinish(tasks(), time(), 1.0, Clock::Scaled, finishedFrame);
    app.Step(40);
    EXPECT_EQ(finishedFrame, 30);
}

TEST_F(AsyncTest, DelayCountsFromWhenTheWaitBegins) {
    long finishedFrame = -1;
    // Begins in the Update of frame 3, at 0.3 s: due at 0.8 s.
    DuringUpdateOf(
        3, [&] { RecordFinish(tasks(), time(), 0.5, Clock::Scaled, finishedFrame).Forget(); });
    app.Step(12);
    EXPECT_EQ(finishedFrame, 8);
}

TEST_F(AsyncTest, ZeroNegativeAndNotANumberDelaysEndInTheNextFrame) {
    // NaN compares false with every number, so a plain test of the clock against the due time
    // would leave the wait hanging; here it has to behave like zero.
    for (double seconds : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(seconds);
        const long start = Frame();
        long finishedFrame = -1;
        Task<> task = RecordFinish(tasks(), time(), seconds, Clock::Scaled, finishedFrame);
        EXPECT_FALSE(task.IsCompleted()) << "never in the call that began it";
        app.Step();
        EXPECT_EQ(finishedFrame, start + 1);
    }
}

TEST_F(AsyncTest, ZeroDelayBegunInUpdateEndsInTheNextFrameEvenWhenTimeStands) {
    // At scale 0 the clock already stands at the due time in frame 2, so something other than the
    // clock has to hold the wait back until frame 3.
    time().SetTimeScale(0.0f);
    long finishedFrame = -1;
    DuringUpdateOf(
        2, [&] { RecordFinish(tasks(), time(), 0.0, Clock::Scaled, finishedFrame).Forget(); });
    app.Step(2);
    EXPECT_EQ(finishedFrame, -1) << "not in the task phase of the frame it began in";
    app.Step();
    EXPECT_EQ(finishedFrame, 3);
}

Task<> RecordMs(Scheduler& tasks, const Time& time, long& finishedFrame) {
    co_await engine::DelayMs(tasks, 250);
    finishedFrame = time.FrameCount();
    co_await Delay(tasks, std::chrono::milliseconds(500));
    finishedFrame = time.FrameCount();
}

TEST_F(AsyncTest, MillisecondDelays) {
    long finishedFrame = -1;
    Task<> task = RecordMs(tasks(), time(), finishedFrame);
    app.Step(3);
    EXPECT_EQ(finishedFrame, 3) << "0.25 s is due at 0.3 s";
    app.Step(5);
    EXPECT_EQ(finishedFrame, 8) << "0.5 s after 0.3 s";
    EXPECT_TRUE(task.IsCompleted());
}

Task<> LogAfter(Scheduler& tasks, double seconds, async_test::Log& log, std::string name) {
    co_await Delay(tasks, seconds);
    log.push_back(name);
}

TEST_F(AsyncTest, DueDelaysResumeInDueOrderThenStartOrder) {
    LogAfter(tasks(), 0.3, log, "c").Forget();
    LogAfter(tasks(), 0.1, log, "a").Forget();
    LogAfter(tasks(), 0.25, log, "b1").Forget();
    LogAfter(tasks(), 0.25, log, "b2").Forget();
    // One long frame makes all four due together. They resume by due time, 0.1, 0.25, 0.25, 0.3,
    // and the tie keeps the order of starting.
    app.SetFrameDelta(1.0);
    app.Step();
    EXPECT_EQ(log, (async_test::Log{"a", "b1", "b2", "c"}));
}

Task<> GuardedDelay(Scheduler& tasks, async_test::Log& log, engine::CancellationToken token) {
    const async_test::Mark mark(log, "unwound");
    try {
        co_await Delay(tasks, 5.0, Clock::Scaled, token);
        log.push_back("continued");
    } catch (const engine::OperationCanceled&) {
        log.push_back("canceled");
        // Rethrown so that the task itself ends as cancelled; swallowing it would let the routine
        // finish as a success.
        throw;
    }
}

TEST_F(AsyncTest, TokenCancelsTheDelayAtOnce) {
    engine::CancellationTokenSource source;
    Task<> task = GuardedDelay(tasks(), log, source.Token());
    app.Step();
    EXPECT_EQ(tasks().WaitCount(), 1u);

    source.Cancel();
    EXPECT_EQ(log, (async_test::Log{"canceled", "unwound"}));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(tasks().WaitCount(), 0u);
    app.RunFor(6.0);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AsyncTest, AlreadyCancelledTokenFailsTheDelayWithoutWaiting) {
    engine::CancellationTokenSource source;
    source.Cancel();
    Task<> task = GuardedDelay(tasks(), log, source.Token());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

}  // namespace
