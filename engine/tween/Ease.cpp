/*
 * Computes each easing as a polynomial in t, after both ends have been settled. The Out forms are
 * the In forms turned about the middle, and the InOut forms join a half-size copy of each at t =
 * 0.5.
 */
#include "engine/tween/Ease.h"

namespace engine {

namespace {
// How far the back eases pull beyond their ends (about 10%).
constexpr float kBackOvershoot = 1.70158f;
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are exact, whatever rounding the formulas below would add.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the join has no jump.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InBack:
            // The bracket is negative for small t, which pulls the value below 0 first: at t = 0.5
            // it is 0.25 * -0.351, about -0.088. OutBack mirrors this to about 1.088.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = kInOutBackOvershoot;
            // u runs from 0 to 2: below 1 it drives the pull back, and from 1 on v runs from -1 to
            // 0 for the overshoot.
            const float u = 2.0f * t;
            if (u < 1.0f) {
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
    }
    // Reached only by a value outside the named easings, which is treated as linear.
    return t;
}

}  // namespace engine
