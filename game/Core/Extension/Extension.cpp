/*
 * Implements a weighted random yes or no and the sampling of a Bezier curve.
 */
#include "game/Core/Extension/Extension.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace Vesk::Extension {

bool RandomBool(engine::Random& random, int chance, int options) {
    // With chance 1 and options 4 only a draw of 0 out of 0 to 3 passes; a chance of 0 never does.
    return random.Range(0, options) < chance;
}

std::vector<engine::Vec3> MakeSmoothCurve(std::span<const engine::Vec3> points, float smoothness) {
    if (points.empty()) {
        throw std::invalid_argument("MakeSmoothCurve needs at least one point");
    }
    if (!std::isfinite(smoothness)) {
        throw std::invalid_argument("MakeSmoothCurve smoothness must be a finite number");
    }
    // Raised to 1 before rounding: 0.3 gives 1 step, 2.5 gives 2.
    const auto steps = static_cast<std::size_t>(std::nearbyint(std::max(smoothness, 1.0f)));
    const std::size_t count = points.size() * steps;

    std::vector<engine::Vec3> curve;
    curve.reserve(count);
    std::vector<engine::Vec3> reduced(points.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A single sample would divide 0 by 0, so it takes t = 0.
        const float t =
            count == 1
                ? 0.0f
                : std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.0f, 1.0f);
        // de Casteljau: fold neighbours together until one point is left.
        std::ranges::copy(points, reduced.begin());
        // Folding in place is sound because slot k reads k + 1 before that is overwritten. It
        // destroys the control points, hence the fresh copy for each sample.
        for (std::size_t j = points.size() - 1; j > 0; --j) {
            for (std::size_t k = 0; k < j; ++k) {
                reduced[k] = reduced[k] * (1.0f - t) + reduced[k + 1] * t;
            }
        }
        curve.push_back(reduced[0]);
    }
    return curve;
}

}  // namespace Vesk::Extension
