#pragma once
// Odd helpers: a weighted coin and a smooth Bezier curve through control points.

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector.h"

namespace Vesk::Extension {

// True when a random int in [0, options) is below chance: probability chance / options.
[[nodiscard]] bool RandomBool(engine::Random& random, int chance, int options);

// points.size() * smoothness points of the Bezier curve with these control points, from the
// first point to the last. Smoothness is at least 1, rounded to the nearest whole number (halves
// to even). Throws std::invalid_argument for no points or a smoothness that is not finite.
[[nodiscard]] std::vector<engine::Vec3> MakeSmoothCurve(std::span<const engine::Vec3> points,
                                                        float smoothness);

}  // namespace Vesk::Extension
