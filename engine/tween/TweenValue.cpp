/*
 * Blends a start and an end value by a progress factor, one overload per value type, leaving
 * progress unclamped.
 */
#include "engine/tween/TweenValue.h"

#include <cmath>

namespace engine {

float Interpolate(float from, float to, float progress) {
    return from + (to - from) * progress;
}

int Interpolate(int from, int to, float progress) {
    // Doubles hold the difference of far-apart ints without overflow. Halves round away from zero:
    // 0 to 5 at 0.5 gives 2.5, stored as 3.
    const double span = static_cast<double>(to) - static_cast<double>(from);
    return static_cast<int>(std::lround(static_cast<double>(from) + span * progress));
}

Vec2 Interpolate(Vec2 from, Vec2 to, float progress) {
    return Vec2::Lerp(from, to, progress);
}

Vec3 Interpolate(Vec3 from, Vec3 to, float progress) {
    return Vec3::Lerp(from, to, progress);
}

Colour Interpolate(Colour from, Colour to, float progress) {
    return Colour::Lerp(from, to, progress);
}

Quat Interpolate(Quat from, Quat to, float progress) {
    return Quat::Slerp(from, to, progress);
}

}  // namespace engine
