#pragma once
// The value types a tween can carry and how each moves between a start and an end for a progress
// p: component-wise for numbers, vectors and colours, rounded to the nearest whole number for
// integers, along the shorter great arc for rotations. p is not clamped, so back eases overshoot.

#include <concepts>

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"

namespace engine {

[[nodiscard]] float Interpolate(float from, float to, float progress);
[[nodiscard]] int Interpolate(int from, int to, float progress);
[[nodiscard]] Vec2 Interpolate(Vec2 from, Vec2 to, float progress);
[[nodiscard]] Vec3 Interpolate(Vec3 from, Vec3 to, float progress);
[[nodiscard]] Colour Interpolate(Colour from, Colour to, float progress);
[[nodiscard]] Quat Interpolate(Quat from, Quat to, float progress);

template <class T>
concept Tweenable = std::copyable<T> && requires(T from, T to, float progress) {
    { Interpolate(from, to, progress) } -> std::same_as<T>;
};

}  // namespace engine
