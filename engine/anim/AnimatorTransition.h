#pragma once
// A move between animator states, taken when all its conditions hold and, with an exit time, once
// the current state has played that far (normalised, counting loops: 2.5 is mid third loop).

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
    If,        // bool or trigger set
    IfNot,     // bool clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int other than the threshold
};

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // The state it leaves; not read for any-state transitions.
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    std::optional<float> exitTime{};
    // Any-state transitions only: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;
};

}  // namespace engine
