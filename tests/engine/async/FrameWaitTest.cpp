/*
 * Tests the waits that are checked once per frame: NextFrame, WaitUntil and WaitWhile. The helper
 * routines record the frame in which they resume, and the tests compare it with the frame in which
 * the wait began. A wait is first looked at in the task phase of the following frame, after that
 * frame's Update, so a change made in Update is seen in the same frame.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"

namespace {

using async_test::AsyncTest;
using engine::Scheduler;
using engine::Task;
using engine::Time;

Task<> RecordNextFrames(Scheduler& tasks, const Time& time, std::vector<long>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await engine::NextFrame(tasks);
        frames.push_back(time.FrameCount());
    }
}

TEST_F(AsyncTest, NextFrameResumesInEachFollowingFrame) {
    std::vector<long> frames;
    Task<> task = RecordNextFrames(tasks(), time(), frames);
    EXPECT_TRUE(frames.empty());
    app.Step(5);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
}

TEST_F(AsyncTest, NextFrameBegunInUpdateResumesInTheNextFrameNotThisOne) {
    std::vector<long> frames;
    // The Update of frame 2 runs before the task phase of frame 2, which must pass over this new
    // wait; the first entry is 3, not 2.
    DuringUpdateOf(2, [&] { RecordNextFrames(tasks(), time(), frames).Forget(); });
    app.Step(5);
    EXPECT_EQ(frames, (std::vector<long>{3, 4, 5}));
}

Task<> WaitUntilThenRecord(Scheduler& tasks, const Time& time, std::function<bool()> predicate,
                           long& resumedFrame) {
    co_await engine::WaitUntil(tasks, std::move(predicate));
    resumedFrame = time.FrameCount();
}

TEST_F(AsyncTest, WaitUntilIsFirstCheckedInTheNextFrameThenOncePerFrame) {
    std::vector<long> checkedFrames;
    bool ready = true;
    long resumedFrame = -1;
    DuringUpdateOf(2, [&] {
        WaitUntilThenRecord(
            tasks(), time(),
            [&] {
                checkedFrames.push_back(Frame());
                return ready;
            },
            resumedFrame)
            .Forget();
    });
    app.Step(2);
    EXPECT_TRUE(checkedFrames.empty()) << "true from the start, still not checked in frame 2";
    app.Step();
    EXPECT_EQ(checkedFrames, (std::vector<long>{3}));
    EXPECT_EQ(resumedFrame, 3);

    ready = false;
    checkedFrames.clear();
    Task<> second = WaitUntilThenRecord(
        tasks(), time(),
        [&] {
            checkedFrames.push_back(Frame());
            return ready;
        },
        resumedFrame);
    // The wait began after frame 3, outside an Update, so the checks fall in frames 4, 5 and 6.
    // Frame 7 makes the fourth check and resumes the routine; frame 8 makes none, which leaves the
    // count at 4.
    app.Step(3);
    EXPECT_EQ(checkedFrames, (std::vector<long>{4, 5, 6}));
    ready = true;
    app.Step(2);
    EXPECT_EQ(resumedFrame, 7);
    EXPECT_EQ(checkedFrames.size(), 4u);
}

TEST_F(AsyncTest, WaitUntilSeesTheUpdateOfItsFrame) {
    bool flag = false;
    long resumedFrame = -1;
    Task<> task = WaitUntilThenRecord(
        tasks(), time(), [&] { return flag; }, resumedFrame);
    DuringUpdateOf(4, [&] { flag = true; });
    app.Step(6);
    EXPECT_EQ(resumedFrame, 4) << "tasks run after Update";
}

// Takes the counter by reference, so the predicate sees the increments that the test makes between
// frames.
Task<> WaitWhileThenRecord(Scheduler& tasks, const Time& time, const int& counter,
                           long& resumedFrame) {
    co_await engine::WaitWhile(tasks, [&counter] { return counter < 3; });
    resumedFrame = time.FrameCount();
}

TEST_F(AsyncTest, WaitWhileResumesOnceThePredicateTurnsFalse) {
    int counter = 0;
    long resumedFrame = -1;
    Task<> task = WaitWhileThenRecord(tasks(), time(), counter, resumedFrame);
    for (int frame = 1; frame <= 5; ++frame) {
        // Raised before the step, so each frame checks its own number: 1 and 2 keep waiting, and 3
        // < 3 is false in frame 3.
        ++counter;
        app.Step();
    }
    EXPECT_EQ(resumedFrame, 3);
}

Task<> WaitOnThrowingPredicate(Scheduler& tasks, async_test::Log& log) {
    try {
        co_await engine::WaitUntil(tasks, []() -> bool { throw std::runtime_error("bad check"); });
    } catch (const std::runtime_error& error) {
        log.push_back(error.what());
    }
}

TEST_F(AsyncTest, ThrowingPredicateFailsTheWaitWithItsException) {
    Task<> task = WaitOnThrowingPredicate(tasks(), log);
    // The predicate throws while the scheduler is checking it, yet Step returns normally: the
    // exception goes to the awaiting routine, and the wait is removed.
    app.Step();
    EXPECT_EQ(log, (async_test::Log{"bad check"}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

TEST_F(AsyncTest, EmptyPredicatesAreRejected) {
    // Both arguments become an empty std::function, and the throw comes from the call itself,
    // before anything is awaited.
    EXPECT_THROW((void)engine::WaitUntil(tasks(), nullptr), std::invalid_argument);
    EXPECT_THROW((void)engine::WaitWhile(tasks(), {}), std::invalid_argument);
}

}  // namespace
