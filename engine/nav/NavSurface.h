#pragma once
// The walkable area of a level: a rectangle on the ground plane (x and z, world units). Agents
// are on the navigation mesh while inside it and are kept inside it as they move.

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct NavSurface {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;

    // Inside or on the border, within a small tolerance.
    [[nodiscard]] bool Contains(Vec3 position) const {
        constexpr float kTolerance = 1e-4f;
        return position.x >= minX - kTolerance && position.x <= maxX + kTolerance &&
               position.z >= minZ - kTolerance && position.z <= maxZ + kTolerance;
    }
    // The nearest point inside; y is kept.
    [[nodiscard]] Vec3 Clamp(Vec3 position) const {
        return {std::clamp(position.x, minX, maxX), position.y, std::clamp(position.z, minZ, maxZ)};
    }
};

}  // namespace engine
