#include <gtest/gtest.h>

#include "AnimatorFixture.h"

namespace {

using Frames = std::vector<long>;

class AnimatorEventTest : public AnimatorFixture {};

TEST_F(AnimatorEventTest, LoopingAttackEndsOncePerLoopAtClipSpeedTimesParameter) {
    engine::Animator& animator = AddAnimator();
    animator.SetFloat("SpeedAttack", 2.0f);
    animator.SetBool("Attack", true);

    // Entered in frame 1, then 1/16 of the clip per frame: an end every 16 frames.
    app.Step(64);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_EQ(eventFrames, (Frames{16, 32, 48, 64}));
    EXPECT_EQ(events, std::vector<std::string>(4, "AttackAnimationEnded"));

    // A slower swing takes effect from the next frame.
    animator.SetFloat("SpeedAttack", 1.0f);
    app.Step(32);
    EXPECT_EQ(eventFrames.back(), 96);
    EXPECT_EQ(eventFrames.size(), 5u);
}

TEST_F(AnimatorEventTest, CadenceFollowsGlobalSpeedAndTimeScale) {
    engine::Animator& animator = AddAnimator();
    animator.SetBool("Attack", true);
    animator.speed = 0.5f;
    runtime().GetTime().SetTimeScale(2.0f);
    app.Step(64);
    EXPECT_EQ(eventFrames, (Frames{32, 64}));

    animator.speed = 0.0f;
    app.Step(64);
    EXPECT_EQ(eventFrames.size(), 2u) << "a frozen animator raises nothing";
}

TEST_F(AnimatorEventTest, AFrameRaisesAtMostOneRoundOfEventsHoweverManyLoopsItPasses) {
    engine::AnimatorController controller;
    controller.name = "Swing";
    controller.parameters = {{"SpeedAttack", engine::AnimatorParameterType::Float, false, 1.0f}};
    controller.states = {{.name = "Swing",
                          .length = 1.0f,
                          .loop = true,
                          .speedParameter = "SpeedAttack",
                          .events = {{"Hit", 0.5f}, {"End", 1.0f}}}};
    engine::Animator& animator = AddAnimator(controller);
    animator.Play("Swing");

    // 2.25 loops in one frame: each event once, the passes in between skipped.
    app.SetFrameDelta(2.25);
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Hit", "End"}));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.25f);
    // The next event is the one after the playhead, not one the skipped loops left behind.
    app.SetFrameDelta(0.25);
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Hit", "End", "Hit"}));

    // A speed about 1e8 times the clip (a stored difficulty far past its range) still ends the
    // frame with one round.
    animator.SetFloat("SpeedAttack", 1.0e8f);
    app.SetFrameDelta(kFrame);
    app.Step(300);
    EXPECT_LE(events.size(), 3u + 2u * 300u);
}

TEST_F(AnimatorEventTest, OneShotClipRaisesItsEndOnceAndNeverAfter) {
    engine::Animator& animator = AddAnimator();
    animator.SetTrigger("Die");
    app.Step(32);
    EXPECT_EQ(animator.CurrentState(), "Die");
    EXPECT_EQ(events, (std::vector<std::string>{"DieEnded"}));
    EXPECT_EQ(eventFrames, (Frames{32}));

    app.Step(100);
    app.SetFrameDelta(5.0);
    app.Step();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_GT(animator.NormalizedTime(), 1.0f) << "time runs on past the end of a one-shot clip";
}

TEST_F(AnimatorEventTest, MarkersAtTheStartAndAtEqualTimesAllFire) {
    engine::AnimatorController controller;
    controller.name = "Markers";
    controller.states = {{.name = "Swing",
                          .length = 1.0f,
                          .loop = true,
                          .events = {{"Late", 0.5f}, {"Start", 0.0f}, {"A", 0.5f}}}};
    engine::Animator& animator = AddAnimator(controller);
    (void)animator;

    app.Step(32);
    // Sorted by time, equal times in declared order; the start of loop two is at 1.0.
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Late", "A", "Start"}));
    EXPECT_EQ(eventFrames, (Frames{1, 16, 16, 32}));
}

TEST_F(AnimatorEventTest, PlayFromMidClipSkipsEarlierMarkers) {
    engine::AnimatorController controller;
    controller.name = "Markers";
    controller.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                         {.name = "Swing",
                          .length = 1.0f,
                          .loop = true,
                          .events = {{"Quarter", 0.25f}, {"ThreeQuarters", 0.75f}}}};
    engine::Animator& animator = AddAnimator(controller);
    animator.Play("Swing", 0.5f);
    app.Step(32);
    EXPECT_EQ(events, (std::vector<std::string>{"ThreeQuarters", "Quarter"}));
}

TEST_F(AnimatorEventTest, ListenerThatSwitchesStateStopsTheOldStatesEvents) {
    engine::Animator& animator = AddAnimator();
    animator.animationEvent.AddListener(engine::ListenerKey(&animator, 1),
                                        [&animator](const std::string&) { animator.Play("Idle"); });
    animator.SetBool("Attack", true);
    animator.Play("Attack");
    app.SetFrameDelta(3.0);
    app.Step();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
