/*
 * Blends two camera states; clamping t first means an overshooting caller gets an end state, not
 * an extrapolated one.
 */
#include "engine/render/CameraState.h"

#include <algorithm>

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Vec3::Lerp(from.position, to.position, t), Quat::Slerp(from.rotation, to.rotation, t),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

}  // namespace engine
