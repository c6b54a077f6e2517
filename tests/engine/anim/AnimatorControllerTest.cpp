/*
 * Checks how an animator takes in its controller: which faults it refuses, what it keeps after a
 * refusal, which state it starts in and what a clone inherits. The tests start from UnitController
 * in the fixture and change one thing in it, so they lean on the order of its states and
 * transitions. Validation runs both in the Animator constructor and in SetController, and reports
 * a fault by throwing std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "AnimatorFixture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;

// One way to break a valid controller: what labels the case in failure output, damage edits the
// controller in place, and message is a part of the error text that must appear.
struct BadController {
    const char* what;
    std::function<void(AnimatorController&)> damage;
    const char* message;
};

class AnimatorControllerTest : public AnimatorFixture {};

TEST_F(AnimatorControllerTest, MalformedControllersAreRejectedNamingTheFault) {
    // The indices follow UnitController: states 0, 1 and 2 are Idle, Move and Attack, and
    // transition 0 goes from Idle to Move when the bool Move is set. Some edits cause more than
    // one fault. Renaming state 1 to "Idle" also leaves transitions pointing at a missing "Move",
    // yet the duplicate name is the fault that must be reported.
    const BadController cases[] = {
        {"no states", [](AnimatorController& c) { c.states.clear(); },
         "Animator controller 'Unit' has no states"},
        {"twice the same state", [](AnimatorController& c) { c.states[1].name = "Idle"; },
         "Animator controller 'Unit': state 1 needs a unique name, has 'Idle'"},
        {"zero clip length", [](AnimatorController& c) { c.states[2].length = 0.0f; },
         "state 'Attack' has a clip length of 0; it must be positive"},
        {"event past the end",
         [](AnimatorController& c) { c.states[2].events[0].normalizedTime = 1.5f; },
         "event 'AttackAnimationEnded' of state 'Attack' is at 1.5, outside [0, 1]"},
        {"unknown target", [](AnimatorController& c) { c.transitions[0].to = "Fly"; },
         "transition target 'Fly' is not a state"},
        {"unknown source", [](AnimatorController& c) { c.transitions[0].from = "Fly"; },
         "transition source 'Fly' is not a state"},
        {"unknown default", [](AnimatorController& c) { c.defaultState = "Sleep"; },
         "default state 'Sleep' is not a state"},
        {"unknown condition parameter",
         [](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "Run"; },
         "condition 'Run' is not a parameter"},
        {"bool test on a float",
         [](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "SpeedAttack"; },
         "the transition to 'Move' tests parameter 'SpeedAttack' in a way its type does not allow"},
        {"speed parameter not a float",
         [](AnimatorController& c) { c.states[2].speedParameter = "Attack"; },
         "speed parameter 'Attack' must be a float parameter"},
        {"transition that always holds",
         [](AnimatorController& c) { c.transitions[0].conditions.clear(); },
         "the transition to 'Move' needs a condition or an exit time"},
        {"parameter declared twice",
         [](AnimatorController& c) {
             c.parameters.push_back({"Move", AnimatorParameterType::Int});
         },
         "parameter 'Move' is declared twice"},
    };
    for (const BadController& bad : cases) {
        // A fresh controller for each case keeps one case's damage out of the next.
        AnimatorController controller = UnitController();
        bad.damage(controller);
        try {
            engine::Animator animator(controller);
            // Reached only when the constructor did not throw. The failure is recorded without
            // ending the test, so the remaining cases still run.
            ADD_FAILURE() << bad.what << ": accepted";
        } catch (const std::invalid_argument& error) {
            // A substring is enough, so most cases leave out the prefix that names the controller.
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << bad.what << ": " << error.what();
        }
    }
}

TEST_F(AnimatorControllerTest, RejectedControllerKeepsTheOldOne) {
    engine::Animator& animator = AddAnimator();
    // Attack is neither the default state nor a default value, so a reset caused by the failed
    // swap would show up in both checks at the end.
    animator.SetBool("Attack", true);
    app.Step(3);
    AnimatorController broken = UnitController();
    broken.states[0].length = -1.0f;
    EXPECT_THROW(animator.SetController(broken), std::invalid_argument);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_TRUE(animator.GetBool("Attack"));
}

TEST_F(AnimatorControllerTest, DefaultStateIsTheNamedOneOrTheFirst) {
    AnimatorController controller = UnitController();
    EXPECT_EQ(engine::Animator(controller).CurrentState(), "Idle");
    // UnitController names no default, which is why the first check gets state 0. Win is the last
    // state, so it can only come from the name.
    controller.defaultState = "Win";
    EXPECT_EQ(engine::Animator(controller).CurrentState(), "Win");
}

TEST_F(AnimatorControllerTest, ClonedAnimatorStartsWithoutTheTemplatesListeners) {
    auto templ = runtime().CreateTemplate("Knight");
    auto& original = templ->AddComponent<engine::Animator>(UnitController());
    int heard = 0;
    // The listener sits on the template alone; the clone is made after it was added.
    original.animationEvent.AddListener(engine::ListenerKey(&heard, 0),
                                        [&heard](const std::string&) { ++heard; });
    engine::GameObject& clone = runtime().Instantiate(*templ);
    auto* animator = clone.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetBool("Attack", true);
    // The attack clip ends after 32 frames, so 40 frames pass its end event once. A listener
    // carried over to the clone would have counted it.
    app.Step(40);
    EXPECT_EQ(heard, 0);
    // Shows that the clone really played, so the zero count does not come from an idle animator.
    EXPECT_EQ(animator->CurrentState(), "Attack");
}

// Clones share the template's controller but not its values, state or time.
TEST_F(AnimatorControllerTest, ClonesOfOneTemplateAnimateApart) {
    auto templ = runtime().CreateTemplate("Knight");
    templ->AddComponent<engine::Animator>(UnitController());
    auto* first = runtime().Instantiate(*templ).GetComponent<engine::Animator>();
    auto* second = runtime().Instantiate(*templ).GetComponent<engine::Animator>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetBool("Attack", true);
    first->SetFloat("SpeedAttack", 2.0f);
    app.Step(4);
    second->SetBool("Move", true);
    app.Step(2);

    EXPECT_EQ(first->CurrentState(), "Attack");
    // Six frames in Attack at twice the clip speed.
    EXPECT_FLOAT_EQ(first->NormalizedTime(), 12.0f / 32.0f);
    EXPECT_FALSE(first->GetBool("Move"));
    EXPECT_EQ(second->CurrentState(), "Move");
    EXPECT_FALSE(second->GetBool("Attack"));
    // The second clone still reads the declared default of 1, although the first one was set to 2.
    EXPECT_FLOAT_EQ(second->GetFloat("SpeedAttack"), 1.0f);
}

}  // namespace
