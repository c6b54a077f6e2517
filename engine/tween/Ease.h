#pragma once
// Preset easings: map a tween's normalised time t in [0, 1] to its progress, 0 at t = 0 and exactly
// 1 at t = 1. The back eases overshoot outside [0, 1] on the way.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// t outside [0, 1] is clamped.
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine
