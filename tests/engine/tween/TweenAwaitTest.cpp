/*
 * Checks how a coroutine that awaits a tween continues once that tween ends. The wait resumes
 * normally on completion and on a kill, goes straight on if the tween has already ended, and is
 * cancelled when the manager is destroyed. Cancelling the task in turn leaves the tween alone.
 */
#include "engine/tween/TweenAwait.h"

#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"
#include "engine/async/Task.h"

namespace {

// The handle is taken by value and so lives in the coroutine frame, but marks is a reference and
// must outlive the task. A cancelled wait never reaches the increment, which is how the tests tell
// the two outcomes apart.
engine::Task<> WaitThenMark(engine::Tween tween, int& marks) {
    co_await engine::AwaitTween(tween);
    ++marks;
}

class TweenAwait : public TweenFixture {};

TEST_F(TweenAwait, ResumesWhenTheTweenCompletesOrIsKilled) {
    float a = 0.0f;
    float b = 0.0f;
    int marks = 0;
    engine::Task<> completing = WaitThenMark(Linear(a, 1.0f, 0.3f), marks);
    engine::Tween killed = Linear(b, 1.0f, 1.0f);
    engine::Task<> killing = WaitThenMark(killed, marks);

    app.Step(2);
    EXPECT_EQ(marks, 0);
    app.Step();
    EXPECT_EQ(marks, 1);  // In the frame the tween completed.
    EXPECT_TRUE(completing.IsCompleted());
    killed.Kill();
    EXPECT_EQ(marks, 2);
    // To the waiter a kill is an ordinary end, so the task succeeds and is not cancelled.
    EXPECT_EQ(killing.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(TweenAwait, AnEndedTweenOrSequenceContinuesAtOnce) {
    float value = 0.0f;
    engine::Tween done = Linear(value, 1.0f, 0.1f);
    app.Step();
    int marks = 0;
    engine::Task<> task = WaitThenMark(done, marks);
    EXPECT_EQ(marks, 1);

    engine::Sequence sequence = tweens().CreateSequence();
    sequence.AppendInterval(0.2f);
    engine::Task<> awaitingSequence = WaitThenMark(sequence, marks);
    app.Step(2);
    EXPECT_EQ(marks, 2);
}

TEST_F(TweenAwait, CancellingTheWaitLeavesTheTweenRunning) {
    float value = 0.0f;
    int marks = 0;
    engine::Tween tween = Linear(value, 1.0f, 0.5f);
    engine::Task<> task = WaitThenMark(tween, marks);
    task.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    app.Step(5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(marks, 0);
}

TEST(TweenAwaitTeardown, ATweenDroppedWithItsManagerCancelsTheWait) {
    auto app = std::make_unique<engine::HeadlessApp>();
    float value = 0.0f;
    int marks = 0;
    engine::Tween tween = app->GetRuntime().Tweens().To([&] { return value; },
                                                        [&](float v) { value = v; }, 1.0f, 10.0f);
    engine::Task<> task = WaitThenMark(tween, marks);
    // Takes the manager away while the tween still has most of its 10 s to run.
    app.reset();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(marks, 0);
}

}  // namespace
