#pragma once
// One state of an animator controller: a clip of a length in seconds, looping or not, with named
// events at normalised times (0 is the clip's start, 1 its end).

#include <string>
#include <vector>

namespace engine {

struct AnimationEventMarker {
    std::string name{};
    float normalizedTime = 0.0f;
};

struct AnimatorState {
    std::string name{};
    float length = 1.0f;
    bool loop = false;
    // Playback rate of the clip; multiplied by the float parameter named here, when one is.
    float speed = 1.0f;
    std::string speedParameter{};
    // A float parameter giving the normalised time the state starts at when it is entered.
    std::string cycleOffsetParameter{};
    std::vector<AnimationEventMarker> events{};
};

}  // namespace engine
