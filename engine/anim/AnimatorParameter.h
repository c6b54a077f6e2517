#pragma once
// A named value an animator controller declares: the game sets it, transitions and state speeds
// read it. A trigger is a bool that resets itself when a transition consumes it.

#include <string>

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The starting value; only the field of the parameter's type is read.
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

}  // namespace engine
