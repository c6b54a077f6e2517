#pragma once
// The description of an animation state machine as a plain value: parameters, states, transitions
// and transitions from any state. Build one per kind of animated object (from data) and hand a
// copy to each Animator, which checks it.

#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    // Tried in order after the any-state list; the first that holds is taken.
    std::vector<AnimatorTransition> transitions{};
    // Tried first, from whatever state is playing.
    std::vector<AnimatorTransition> anyStateTransitions{};
    // Empty: the first state.
    std::string defaultState{};
};

}  // namespace engine
