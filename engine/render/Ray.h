#pragma once
// A half-line in world space: an origin and a unit direction. Used to turn a screen point into the
// point of the battlefield under it.

#include <cmath>
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction = Vec3::Forward();

    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }

    // Where the ray crosses the horizontal plane y = height, or nothing when it runs parallel to
    // the plane or points away from it.
    [[nodiscard]] std::optional<Vec3> IntersectHorizontalPlane(float height = 0.0f) const {
        constexpr float kParallel = 1e-6f;
        if (std::fabs(direction.y) < kParallel) {
            return std::nullopt;
        }
        const float distance = (height - origin.y) / direction.y;
        if (distance < 0.0f) {
            return std::nullopt;
        }
        Vec3 point = GetPoint(distance);
        point.y = height;
        return point;
    }
};

}  // namespace engine
