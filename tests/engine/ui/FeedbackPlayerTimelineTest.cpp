/*
 * Checks when the entries of a feedback player run and when the player reports itself as playing,
 * paused or complete. An entry's delay counts from the start of the one before it, or from the
 * resume after a pause point, and entries already due run inside Play or Resume without waiting
 * for a frame. Some cases add callbacks that stamp the time, others watch a fade or a scale.
 * Frames last 0.1 s, so 0.3 s is three steps. Completion marks a run that reached its end;
 * stopping or deactivating the player must not raise it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FeedbackFixture.h"
#include "engine/ui/CallbackFeedback.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFadeFeedback.h"
#include "engine/ui/PausePointFeedback.h"
#include "engine/ui/ScaleFeedback.h"

namespace uitest {
namespace {

using engine::Clock;
using engine::GameObject;
using engine::Vec3;

class FeedbackPlayerTimelineTest : public FeedbackFixture {
protected:
    // A callback entry that records the unscaled time it ran at.
    void AddStamp(float delay) {
        // A duration of 0 ends the entry as it runs, so a stamp does not keep the player playing.
        player.Add<engine::CallbackFeedback>([this] { stamps.push_back(Now()); })
            .SetTiming(Timing(delay, 0.0f));
    }
    double Now() { return runtime().GetTime().UnscaledTime(); }

    GameObject& panel = MakeNode(canvas, "Panel");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    std::vector<double> stamps;
};

TEST_F(FeedbackPlayerTimelineTest, PausePointHoldsTheRestUntilResumed) {
    player.Add<engine::CanvasGroupFadeFeedback>(group)
        .SetAlphas(0.0f, 1.0f)
        .SetTiming(Timing(0.0f, 0.3f));
    player.Add<engine::PausePointFeedback>().SetTiming(Timing(0.3f, 0.0f));
    // A scale of 2 is neither end of the effect below, so keeping it shows that the entry behind
    // the hold has not begun.
    panel.GetTransform().SetLocalScale(Vec3::One() * 2.0f);
    player.Add<engine::ScaleFeedback>(panel)
        .SetScales(Vec3::One() * 0.5f, Vec3::One() * 1.5f)
        .SetTiming(Timing(0.0f, 0.2f));

    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    app.Step(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(player.IsPaused());
    // Held with nothing running: no longer playing, but not finished either.
    EXPECT_FALSE(player.IsPlaying());
    app.RunFor(5.0);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One() * 2.0f);
    EXPECT_EQ(completions, 0);

    player.Resume();
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(player.IsPlaying());
    // Resume applies the first scale itself, before any frame runs.
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One() * 0.5f);
    app.Step(2);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One() * 1.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTimelineTest, HoldIsReportedAsPlayingUntilEarlierEffectsEnd) {
    player.Add<engine::CanvasGroupFadeFeedback>(group).SetTiming(Timing(0.0f, 0.5f));
    player.Add<engine::PausePointFeedback>().SetTiming(Timing(0.1f, 0.0f));
    player.Play();
    // At 0.2 s the hold, due at 0.1 s, is on while the 0.5 s fade still runs. Three more steps end
    // the fade and leave the hold alone.
    app.Step(2);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_TRUE(player.IsPlaying());
    app.Step(3);
    EXPECT_FALSE(player.IsPlaying());
    // Resuming onto an empty rest ends the timeline.
    player.Resume();
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTimelineTest, ResumeOutsideAHoldDoesNothing) {
    AddStamp(0.0f);
    player.Add<engine::PausePointFeedback>().SetTiming(Timing(0.2f, 0.0f));
    AddStamp(0.0f);
    player.Resume();
    player.Play();
    // The player was idle at the first Resume, and here it has not reached the hold at 0.2 s.
    // Neither call may be remembered and release the hold later.
    player.Resume();
    app.Step(1);
    EXPECT_EQ(stamps.size(), 1u);
    app.Step(1);
    EXPECT_TRUE(player.IsPaused());
    player.Resume();
    EXPECT_EQ(stamps.size(), 2u);
}

TEST_F(FeedbackPlayerTimelineTest, DelaysCountFromThePreviousStartAndFromResume) {
    AddStamp(0.0f);
    AddStamp(0.2f);
    AddStamp(0.3f);
    player.Add<engine::PausePointFeedback>().SetTiming(Timing(0.1f, 0.0f));
    AddStamp(0.2f);
    const double start = Now();
    player.Play();
    // The stamps fall at 0, 0.2 and 0.2 + 0.3 = 0.5 s, and the hold at 0.6 s. The rest of the 2 s
    // is spent waiting and must not count towards the last delay.
    app.RunFor(2.0);
    const double resumed = Now();
    player.Resume();
    app.RunFor(1.0);

    ASSERT_EQ(stamps.size(), 4u);
    EXPECT_NEAR(stamps[0] - start, 0.0, 1e-9);
    EXPECT_NEAR(stamps[1] - start, 0.2, 1e-9);
    EXPECT_NEAR(stamps[2] - start, 0.5, 1e-9);
    EXPECT_NEAR(stamps[3] - resumed, 0.2, 1e-9);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTimelineTest, GameTimeScaleZeroHoldsTheTimelineWhileRealTimeRuns) {
    player.Add<engine::CanvasGroupFadeFeedback>(group)
        .SetAlphas(0.0f, 1.0f)
        .SetTiming(Timing(0.0f, 0.4f, Clock::Unscaled));
    player.Add<engine::ScaleFeedback>(panel)
        .SetScales(Vec3::Zero(), Vec3::One())
        .SetTiming(Timing(0.2f, 0.2f, Clock::Scaled));
    panel.GetTransform().SetLocalScale(Vec3::One() * 3.0f);
    // The fade runs on real time and still finishes. The scale entry's delay is measured on its
    // own scaled clock, so it does not advance, and the waiting entry keeps the player playing.
    runtime().GetTime().SetTimeScale(0.0f);

    player.Play();
    app.Step(4);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    app.RunFor(3.0);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One() * 3.0f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(completions, 0);

    runtime().GetTime().SetTimeScale(1.0f);
    // Two steps use up the 0.2 s delay and start the effect at zero; the one after brings it
    // halfway, to 0.5.
    app.Step(2);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::Zero());
    // A game-time effect stands still while the time scale is 0.
    app.Step(1);
    runtime().GetTime().SetTimeScale(0.0f);
    app.Step(5);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 0.5f, 1e-5f);
    runtime().GetTime().SetTimeScale(1.0f);
    app.Step(1);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One());
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTimelineTest, CompletionIsRaisedOncePerRunAndNotOnStop) {
    player.Add<engine::CanvasGroupFadeFeedback>(group).SetTiming(Timing(0.0f, 0.3f));

    player.Play();
    app.Step(2);
    EXPECT_EQ(completions, 0);
    app.Step(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player.IsPlaying());
    app.RunFor(1.0);
    EXPECT_EQ(completions, 1);

    // Playing while playing restarts: one completion, 0.3 s after the restart.
    player.Play();
    app.Step(2);
    // The restart comes 0.2 s in. Two more steps make 0.4 s since the first of these plays, past
    // its 0.3 s, yet completion has to wait for the third.
    player.Play();
    app.Step(2);
    EXPECT_EQ(completions, 1);
    app.Step(1);
    EXPECT_EQ(completions, 2);

    player.Play();
    app.Step(1);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    const float stoppedAt = group.Alpha();
    app.RunFor(1.0);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(group.Alpha(), stoppedAt);
}

TEST_F(FeedbackPlayerTimelineTest, TimelineOfInstantEntriesCompletesWithinPlay) {
    AddStamp(0.0f);
    AddStamp(0.0f);
    player.Play();
    EXPECT_EQ(stamps.size(), 2u);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackPlayerTimelineTest, CanPlaySwitchGatesNewPlaysOnly) {
    player.Add<engine::CanvasGroupFadeFeedback>(group)
        .SetAlphas(0.0f, 1.0f)
        .SetTiming(Timing(0.0f, 0.3f));
    // 0.5 is neither end of the fade, so a refused play that touched the alpha would show.
    group.SetAlpha(0.5f);

    player.SetCanPlay(false);
    player.Play();
    player.PlayAt({1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(player.IsPlaying());
    app.RunFor(1.0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(completions, 0);

    player.SetCanPlay(true);
    player.Play();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Switching off mid-run lets the run finish.
    player.SetCanPlay(false);
    app.Step(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTimelineTest, InactivePlayerDoesNotPlayAndDeactivationStopsIt) {
    player.Add<engine::CanvasGroupFadeFeedback>(group)
        .SetAlphas(0.0f, 1.0f)
        .SetTiming(Timing(0.0f, 0.3f));
    AddStamp(0.2f);
    group.SetAlpha(0.5f);
    playerObject.SetActive(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);

    playerObject.SetActive(true);
    player.Play();
    app.Step(1);
    // The player goes inactive at 0.1 s, before the stamp due at 0.2 s. Activating it again must
    // not pick the run up where it stopped.
    playerObject.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    const float stoppedAt = group.Alpha();
    playerObject.SetActive(true);
    app.RunFor(1.0);
    EXPECT_FLOAT_EQ(group.Alpha(), stoppedAt);
    EXPECT_TRUE(stamps.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(FeedbackPlayerTimelineTest, CallbackMayStopThePlayer) {
    AddStamp(0.0f);
    // Stop is called while Play is still starting the entries that are due, so the player has to
    // notice it before going on to the third.
    player.Add<engine::CallbackFeedback>([this] { player.Stop(); });
    AddStamp(0.0f);
    player.Play();
    EXPECT_EQ(stamps.size(), 1u);
    EXPECT_FALSE(player.IsPlaying());
    app.RunFor(0.5);
    EXPECT_EQ(stamps.size(), 1u);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace uitest
