#pragma once
// What a camera shows: its world position, rotation and vertical field of view in degrees.
// Virtual cameras produce states; the camera brain blends them and applies one to the camera.

#include "engine/math/Vector.h"

namespace engine {

struct CameraState {
    Vec3 position{};
    Quat rotation{};
    float fieldOfView = 60.0f;

    // Position and field of view linearly, rotation along the shorter arc; t is clamped to [0, 1].
    [[nodiscard]] static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine
