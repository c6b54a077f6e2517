/*
 * Covers how tweens end and what their handles do afterwards: killing, completing, destruction of
 * a linked object or of the manager, and killing by target. Most tests start a linear tween
 * through the fixture, step frames of 0.1 s and compare both the value reached and the order of
 * the recorded callbacks. A tween that completes reports complete and then kill, while one that is
 * cut short reports only kill. The tweens write into local variables through references, so those
 * locals have to outlive the running tween.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::Tween;
using Calls = std::vector<std::string>;

class TweenLifetime : public TweenFixture {
protected:
    // A linear 0 -> 1 tween over 1 s that records its callbacks.
    Tween Recorded(float& value, Calls& calls) {
        // The callbacks hold calls by reference, so the vector must live until the tween has
        // ended.
        return Linear(value, 1.0f, 1.0f)
            .OnComplete([&calls] { calls.push_back("complete"); })
            .OnKill([&calls] { calls.push_back("kill"); });
    }
};

TEST_F(TweenLifetime, KillCompleteAndNaturalEndRunTheirCallbacks) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*end)(Tween&);
        float value;
        Calls calls;
    };
    const Case cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 0.3f, {"kill"}},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, 1.0f, {"complete", "kill"}},
        {"Complete", [](Tween& t) { t.Complete(); }, 1.0f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        Calls calls;
        Tween tween = Recorded(value, calls);
        // Three frames bring the value to 0.3. A plain kill leaves it there, while the two
        // completing cases jump to the end value of 1.
        app.Step(3);
        c.end(tween);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_NEAR(value, c.value, 1e-6f);
        EXPECT_EQ(calls, c.calls);
        // Ten more frames would have finished the tween; an ended one neither writes its value
        // again nor repeats its callbacks.
        app.Step(10);
        EXPECT_NEAR(value, c.value, 1e-6f);
        EXPECT_EQ(calls, c.calls);
    }

    float value = 0.0f;
    Calls calls;
    Recorded(value, calls);
    app.Step(10);
    EXPECT_EQ(calls, (Calls{"complete", "kill"}));
}

TEST_F(TweenLifetime, CompletingBeforeTheFirstFrameStillReadsTheStart) {
    float value = 5.0f;
    Calls calls;
    // No frame has run yet, so the end value and both callbacks must come from within the call to
    // Complete itself.
    Recorded(value, calls).Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (Calls{"complete", "kill"}));
}

TEST_F(TweenLifetime, EndedHandlesAreInertEvenWhenTheirSlotIsReused) {
    float first = 0.0f;
    Tween stale = Linear(first, 1.0f, 0.1f);
    app.Step(2);
    ASSERT_FALSE(stale.IsActive());

    float second = 0.0f;
    // Created after the first tween has ended, so it may take over the slot that the stale handle
    // still refers to.
    Tween fresh = Linear(second, 1.0f, 1.0f);
    stale.Kill();
    // If these calls reached the new tween, it would be paused and its value would stay at 0
    // instead of reaching 0.2.
    stale.SetLoops(-1).Pause();
    app.Step(2);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_NEAR(second, 0.2f, 1e-6f);

    // A handle that was never attached to a tween accepts calls too, and reports a duration of 0.
    Tween inert;
    inert.Kill(true);
    EXPECT_FALSE(inert.IsActive());
    EXPECT_EQ(inert.Duration(), 0.0f);
}

TEST_F(TweenLifetime, HandlesOutliveTheirManagerSafely) {
    auto other = std::make_unique<engine::HeadlessApp>();
    float value = 0.0f;
    Tween tween = other->GetRuntime().Tweens().To([&] { return value; },
                                                  [&](float v) { value = v; }, 1.0f, 1.0f);
    other.reset();
    EXPECT_FALSE(tween.IsActive());
    // Even a completing kill must do nothing once the manager is gone, so the value stays at 0
    // instead of jumping to 1.
    tween.SetEase(engine::Ease::Linear).Kill(true);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenLifetime, KillingItselfFromItsUpdateEndsAtOnce) {
    float value = 0.0f;
    Calls calls;
    Tween tween = Recorded(value, calls);
    tween.OnUpdate([&] {
        // The value goes 0.1, then 0.2, so the condition first holds in the second frame. The
        // three remaining steps must not move it any further.
        if (value >= 0.15f) {
            tween.Kill();
        }
    });
    app.Step(5);
    EXPECT_NEAR(value, 0.2f, 1e-6f);
    EXPECT_EQ(calls, (Calls{"kill"}));
}

TEST_F(TweenLifetime, CallbacksMayCreateManyTweens) {
    // Enough creations from inside the tick to grow the slot array under the running tween.
    std::vector<float> values(500, 0.0f);
    float driver = 0.0f;
    int created = 0;
    // The driver runs for five frames and each one creates 100 tweens, which makes 500 in all. The
    // vector gets its full size beforehand because the tweens keep references to its elements, and
    // growing it would leave them dangling.
    Linear(driver, 1.0f, 0.5f).OnUpdate([&] {
        for (int i = 0; i < 100; ++i, ++created) {
            Linear(values[created], 1.0f, 0.2f);
        }
    });
    app.Step(5);
    EXPECT_EQ(created, 500);
    // The first batch was created in frame 1 and has had its two frames by frame 3.
    EXPECT_EQ(values.front(), 1.0f);
    EXPECT_EQ(values.back(), 0.0f);  // Created in the last frame: not advanced yet.
    app.Step(2);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenLifetime, CompletionMayChainTheNextTween) {
    float value = 0.0f;
    // The new tween reads its start from value, which is 1 by then. Being created during frame 2,
    // it first advances in frame 3 and so passes 0.5 there.
    Linear(value, 1.0f, 0.2f).OnComplete([&] { Linear(value, 0.0f, 0.2f); });
    app.Step(2);
    EXPECT_EQ(value, 1.0f);
    app.Step();
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    app.Step();
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenLifetime, LinkedTweenStopsWhenItsObjectIsDestroyed) {
    engine::GameObject& object = CreateObject();
    float value = 0.0f;
    Calls calls;
    Tween linked = Recorded(value, calls).SetLink(object);
    // This tween gets no explicit link; moving the transform is enough to tie it to the object.
    Tween moving = engine::Move(object.GetTransform(), {5, 0, 0}, 1.0f);
    app.Step(3);
    object.Destroy();
    app.Step();  // Destroyed at the end of this frame, after the tween phase.
    // Three frames plus the one in which the object is destroyed, since the tween phase of that
    // frame still runs.
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    app.Step();
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    // The tween was cut short at 0.4, so complete must not be reported.
    EXPECT_EQ(calls, (Calls{"kill"}));
}

TEST_F(TweenLifetime, KillTweensOfStopsTheTargetsTweensAndTheirSequences) {
    engine::GameObject& pooled = CreateObject("Pooled");
    engine::GameObject& other = CreateObject("Other");
    Tween scale = engine::Scale(pooled.GetTransform(), 2.0f, 1.0f);
    Tween untouched = engine::Scale(other.GetTransform(), 2.0f, 1.0f);
    float value = 0.0f;
    Tween targeted = Linear(value, 1.0f, 1.0f).SetTarget(pooled);
    engine::Sequence holder = tweens().CreateSequence();
    holder.Append(engine::Move(pooled.GetTransform(), {1, 0, 0}, 1.0f));

    EXPECT_TRUE(tweens().IsTweening(pooled));
    // The three are the scale, the float tween with the explicit target, and the sequence with its
    // move, which count once together. Killing the move alone would leave a sequence with a hole,
    // so the holder ends as well.
    EXPECT_EQ(tweens().KillTweensOf(pooled), 3);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(targeted.IsActive());
    EXPECT_FALSE(holder.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_FALSE(tweens().IsTweening(pooled));

    engine::Scale(pooled.GetTransform(), 3.0f, 1.0f);
    // With true the tweens are completed before they are killed, so the scale lands on 3 without a
    // single frame.
    tweens().KillTweensOf(pooled, true);
    EXPECT_EQ(pooled.GetTransform().LocalScale(), (engine::Vec3{3, 3, 3}));
}

TEST_F(TweenLifetime, KillTweensOfCountsRightAfterEndedTweensAreSweptAndTargetsChange) {
    engine::GameObject& pooled = CreateObject("Pooled");
    engine::GameObject& other = CreateObject("Other");
    engine::Scale(pooled.GetTransform(), 2.0f, 0.1f);
    // The tween ends in the first of these frames; the others give the manager time to drop it,
    // after which it must no longer count.
    app.Step(5);
    EXPECT_EQ(tweens().KillTweensOf(pooled), 0);

    float value = 0.0f;
    Tween moved = Linear(value, 1.0f, 1.0f).SetTarget(pooled);
    // A later target replaces the earlier one, so the tween is found under other and no longer
    // under pooled.
    moved.SetTarget(other);
    EXPECT_EQ(tweens().KillTweensOf(pooled), 0);
    engine::Scale(pooled.GetTransform(), 3.0f, 1.0f);
    app.Step();
    EXPECT_EQ(tweens().KillTweensOf(pooled), 1);
    EXPECT_EQ(tweens().KillTweensOf(other), 1);
    EXPECT_FALSE(moved.IsActive());
}

TEST_F(TweenLifetime, TweensInsideASequenceRefuseDirectControl) {
    engine::LogCapture log;
    float value = 0.0f;
    Tween nested = Linear(value, 1.0f, 1.0f);
    engine::Sequence sequence = tweens().CreateSequence();
    // From here on the sequence drives the tween. Kill and Pause on the nested handle are refused
    // with a warning, and the value still reaches 1 after the sequence's ten frames.
    sequence.Append(nested);
    nested.Kill();
    nested.Pause();
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "controlled by its sequence"));
    app.Step(10);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(nested.IsActive());
}

}  // namespace
