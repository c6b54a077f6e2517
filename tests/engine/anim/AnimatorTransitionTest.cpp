/*
 * Checks when an animator changes state and what its clock reads afterwards. The tests write
 * parameters, step whole frames of 1/32 s and compare the state and the normalized time. The
 * expected numbers rest on the order inside a frame: a transition is tried first and the clip then
 * advances, so the frame that enters a state already counts towards its time. An exit time reached
 * in one frame is for the same reason acted on in the next.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/core/Log.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

class AnimatorTransitionTest : public AnimatorFixture {};

TEST_F(AnimatorTransitionTest, BoolsDriveIdleMoveAndAttack) {
    engine::Animator& animator = AddAnimator();
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetBool("Move", true);
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Move");

    // After these writes both ways out of Move hold, to Attack and to Idle. Attack is listed first
    // in the controller and wins.
    animator.SetBool("Move", false);
    animator.SetBool("Attack", true);
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Attack");

    animator.SetBool("Attack", false);
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTransitionTest, AtMostOneTransitionPerFrame) {
    engine::Animator& animator = AddAnimator();
    // Both bools are set before the first frame, so the animator could reach Attack in one go if
    // it were allowed to chain transitions.
    animator.SetBool("Move", true);
    animator.SetBool("Attack", true);
    app.Step();
    // Idle tries Move first; Move -> Attack waits for the next frame.
    EXPECT_EQ(animator.CurrentState(), "Move");
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Attack");
}

TEST_F(AnimatorTransitionTest, TriggerFiresAnyStateTransitionOnceAndIsConsumed) {
    engine::Animator& animator = AddAnimator();
    animator.SetBool("Attack", true);
    app.Step(5);
    animator.SetTrigger("Die");
    // GetBool reads triggers as well as bools, which lets the test see whether the trigger is
    // still pending.
    EXPECT_TRUE(animator.GetBool("Die"));
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Die");
    EXPECT_FALSE(animator.GetBool("Die")) << "the transition consumed the trigger";

    // Any-state transitions come first, so the still-set Attack bool does not pull it back.
    app.Step(10);
    EXPECT_EQ(animator.CurrentState(), "Die");
    // One frame for the entry plus ten more make 11 frames of a 1 s clip.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 11.0f / 32.0f) << "Die was not restarted";
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionDoesNotRestartItsOwnTargetUnlessAllowed) {
    engine::AnimatorController controller = UnitController();
    engine::Animator& animator = AddAnimator(controller);
    animator.SetTrigger("Win");
    app.Step(8);
    animator.SetTrigger("Win");
    app.Step(8);
    EXPECT_EQ(animator.CurrentState(), "Win");
    // The clock ran through the second trigger: 8 + 8 frames. A restart would have left it at
    // 8/32.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 16.0f / 32.0f);
    EXPECT_TRUE(animator.GetBool("Win")) << "an untaken trigger stays set";
    // Nothing took the second trigger, so it has to be cleared by hand.
    animator.ResetTrigger("Win");
    EXPECT_FALSE(animator.GetBool("Win"));

    // Index 1 is the any-state transition to Win. The animator above was given its own copy of the
    // controller, so this edit affects only the one added next.
    controller.anyStateTransitions[1].canTransitionToSelf = true;
    engine::Animator& restarting = AddAnimator(controller);
    restarting.SetTrigger("Win");
    app.Step(8);
    restarting.SetTrigger("Win");
    app.Step(8);
    // The second trigger enters Win again from the start, so just the last 8 frames count.
    EXPECT_FLOAT_EQ(restarting.NormalizedTime(), 8.0f / 32.0f);
}

// After frames in which nothing could be taken, each kind of write is seen by the next frame.
TEST_F(AnimatorTransitionTest, AWriteAfterQuietFramesIsSeenByTheNextFrame) {
    // One kind of write and the state it must lead to one frame later.
    struct Case {
        const char* write;
        void (*apply)(engine::Animator&);
        const char* state;
    };
    // Each value meets its added transition: 2 is greater than 1, and 3 equals 3. Play only jumps
    // to Armed, but the way out of Armed holds already because Move is false, so the next frame
    // must end in Attack.
    const Case cases[] = {
        {"bool", [](engine::Animator& a) { a.SetBool("Move", true); }, "Move"},
        {"trigger", [](engine::Animator& a) { a.SetTrigger("Win"); }, "Win"},
        {"float", [](engine::Animator& a) { a.SetFloat("Level", 2.0f); }, "High"},
        {"int", [](engine::Animator& a) { a.SetInteger("Count", 3); }, "Many"},
        {"play", [](engine::Animator& a) { a.Play("Armed"); }, "Attack"},
    };
    for (const Case& c : cases) {
        engine::AnimatorController controller = UnitController();
        controller.parameters.push_back({.name = "Level", .type = AnimatorParameterType::Float});
        controller.parameters.push_back({.name = "Count", .type = AnimatorParameterType::Int});
        controller.states.push_back({.name = "High", .loop = true});
        controller.states.push_back({.name = "Many", .loop = true});
        controller.states.push_back({.name = "Armed", .loop = true});
        controller.transitions.push_back(
            {"Idle", "High", {{"Level", AnimatorConditionMode::Greater, 1.0f}}});
        controller.transitions.push_back(
            {"Idle", "Many", {{"Count", AnimatorConditionMode::Equals, 3.0f}}});
        controller.transitions.push_back(
            {"Armed", "Attack", {{"Move", AnimatorConditionMode::IfNot}}});
        engine::Animator& animator = AddAnimator(controller);
        // No condition holds during these frames, so the animator stays in Idle until the write
        // below.
        app.Step(6);
        ASSERT_EQ(animator.CurrentState(), "Idle") << c.write;

        c.apply(animator);
        app.Step();
        EXPECT_EQ(animator.CurrentState(), c.state) << c.write;
    }
}

// A transition that waits for an exit time and a condition fires once both hold, though no
// parameter changes while the clip plays on.
TEST_F(AnimatorTransitionTest, ExitTimeWithAConditionFiresWithoutAFurtherWrite) {
    engine::AnimatorController controller;
    controller.name = "Reload";
    controller.parameters = {{.name = "Loaded", .type = AnimatorParameterType::Bool}};
    // A length of 0.25 s is 8 frames, and the clip is not looped.
    controller.states = {{.name = "Reload", .length = 0.25f}, {.name = "Ready", .loop = true}};
    controller.transitions = {{.from = "Reload",
                               .to = "Ready",
                               .conditions = {{"Loaded", AnimatorConditionMode::If}},
                               .exitTime = 1.0f}};
    engine::Animator& animator = AddAnimator(controller);
    animator.SetBool("Loaded", true);
    // After 8 frames the clip stands at exactly 1.0, but that frame tried its transitions before
    // advancing. The ninth frame is the first to find both the exit time and the bool fulfilled.
    app.Step(8);
    EXPECT_EQ(animator.CurrentState(), "Reload");
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Ready");
}

TEST_F(AnimatorTransitionTest, ExitTimeLeavesAOneShotClipWhenItHasPlayed) {
    engine::AnimatorController controller;
    controller.name = "Spawner";
    controller.states = {{.name = "Spawn", .length = 0.5f}, {.name = "Idle", .loop = true}};
    // With no condition, the exit time alone decides; a transition that had neither would be
    // rejected.
    controller.transitions = {{.from = "Spawn", .to = "Idle", .exitTime = 1.0f}};
    engine::Animator& animator = AddAnimator(controller);

    // 16 frames of 1/32 s are the full 0.5 s, so the time reads 1.0 while the state is still
    // Spawn.
    app.Step(16);
    EXPECT_EQ(animator.CurrentState(), "Spawn");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

// Each case builds a controller with one transition, sets one number and looks at the state after
// a single frame.
TEST_F(AnimatorTransitionTest, NumericConditionsCompareWithTheThreshold) {
    struct Case {
        AnimatorParameterType type;
        AnimatorConditionMode mode;
        float value;
        bool taken;
    };
    // The thresholds are 0.5 for floats and 2 for ints. The rows with a float of exactly 0.5 pin
    // down that Greater and Less are strict: a value equal to the threshold does not pass.
    const Case cases[] = {
        {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.6f, true},
        {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, false},
        {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.4f, true},
        {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, false},
        {AnimatorParameterType::Int, AnimatorConditionMode::Greater, 3.0f, true},
        {AnimatorParameterType::Int, AnimatorConditionMode::Less, 3.0f, false},
        {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 2.0f, true},
        {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 3.0f, false},
        {AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 3.0f, true},
        {AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 2.0f, false},
    };
    for (const Case& c : cases) {
        engine::AnimatorController controller;
        controller.name = "Numbers";
        controller.parameters = {{.name = "Value", .type = c.type}};
        controller.states = {{.name = "From", .loop = true}, {.name = "To", .loop = true}};
        const float threshold = c.type == AnimatorParameterType::Float ? 0.5f : 2.0f;
        controller.transitions = {{"From", "To", {{"Value", c.mode, threshold}}}};
        // Animators of earlier cases stay in the scene and are stepped too, but only the new one
        // is checked.
        engine::Animator& animator = AddAnimator(controller);
        if (c.type == AnimatorParameterType::Float) {
            animator.SetFloat("Value", c.value);
        } else {
            // The table stores ints as floats; they are small whole numbers, so the cast loses
            // nothing.
            animator.SetInteger("Value", static_cast<int>(c.value));
        }
        app.Step();
        EXPECT_EQ(animator.CurrentState(), c.taken ? "To" : "From")
            << "mode " << static_cast<int>(c.mode) << " value " << c.value;
    }
}

TEST_F(AnimatorTransitionTest, CycleOffsetParameterSetsTheEntryTime) {
    engine::Animator& animator = AddAnimator();
    // Move names RandomFrame as its cycle offset, so the value must be set before the transition
    // enters the state.
    animator.SetFloat("RandomFrame", 0.25f);
    animator.SetFloat("MoveSpeed", 2.0f);
    animator.SetBool("Move", true);
    app.Step();
    EXPECT_EQ(animator.CurrentState(), "Move");
    // Entry puts the clock at 0.25, and the same frame then advances it at double speed by 2/32,
    // giving 0.3125.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f + 2.0f / 32.0f);
}

TEST_F(AnimatorTransitionTest, DisablingResetsStateAndParameters) {
    engine::Animator& animator = AddAnimator();
    animator.SetFloat("SpeedAttack", 3.0f);
    animator.SetBool("Attack", true);
    // Four frames move the state, the clock and two parameters away from their defaults, so each
    // check below can tell a reset from no change.
    app.Step(4);
    ASSERT_EQ(animator.CurrentState(), "Attack");

    // No frame is stepped between switching off and on, or before the checks, so the reset has to
    // happen within these calls.
    animator.GetGameObject().SetActive(false);
    animator.GetGameObject().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_FALSE(animator.GetBool("Attack"));
    EXPECT_FLOAT_EQ(animator.GetFloat("SpeedAttack"), 1.0f) << "back to the declared default";
}

TEST_F(AnimatorTransitionTest, UnknownNamesAndWrongTypesAreLoggedAndChangeNothing) {
    // The capture must exist before the calls below, or their warnings would not be in it.
    engine::LogCapture log;
    engine::Animator& animator = AddAnimator();
    animator.SetBool("Jump", true);
    animator.SetFloat("Move", 2.0f);
    animator.Play("Dance");
    // A read of the wrong type gives 0, not the stored 1.0 converted to an int.
    EXPECT_EQ(animator.GetInteger("SpeedAttack"), 0);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Animator on 'Knight': there is no parameter 'Jump'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Animator on 'Knight': parameter 'Move' is a bool, not a float"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Animator on 'Knight': there is no state 'Dance'"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "parameter 'SpeedAttack' is a float, not an int"));
    // The rejected float write did not turn the bool on.
    EXPECT_FALSE(animator.GetBool("Move"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTransitionTest, AnimatorWithoutControllerStaysInert) {
    engine::LogCapture log;
    // Without a controller there are no states or parameters, so stepping must do nothing, the
    // state name is empty, and a write is reported like one to an unknown name.
    auto& animator = scene->CreateObject("Empty").AddComponent<engine::Animator>();
    app.Step(3);
    EXPECT_FALSE(animator.HasController());
    EXPECT_EQ(animator.CurrentState(), "");
    animator.SetTrigger("Die");
    EXPECT_TRUE(log.Contains("Animator on 'Empty': there is no parameter 'Die'"));
}

}  // namespace
