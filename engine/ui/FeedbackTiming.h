#pragma once
// When and how one entry of a FeedbackPlayer runs: it starts `delay` seconds after the previous
// entry started (the first one after Play, the one after a pause point after Resume), lasts
// `duration` seconds and counts both on its clock: Scaled is game time (stops with a time scale
// of 0), Unscaled and Real are real time.

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

struct FeedbackTiming {
    float delay = 0.0f;
    float duration = 0.3f;
    Clock clock = Clock::Scaled;
    // The curve of interpolating feedbacks; the others ignore it.
    Ease ease = Ease::OutQuad;
};

}  // namespace engine
