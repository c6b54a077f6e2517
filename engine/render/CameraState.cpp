#include "engine/render/CameraState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Spherical interpolation of unit quaternions along the shorter arc.
Quat Slerp(Quat a, Quat b, float t) {
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Nearly equal rotations: plain linear blending is exact enough and avoids dividing by ~0.
    constexpr float kLinearThreshold = 0.9995f;
    if (cosine < kLinearThreshold) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        weightA = std::sin((1.0f - t) * angle) / sine;
        weightB = std::sin(t * angle) / sine;
    }
    Quat result{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB};
    const float length = std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z +
                                   result.w * result.w);
    return length > 0.0f
               ? Quat{result.x / length, result.y / length, result.z / length, result.w / length}
               : a;
}

}  // namespace

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Vec3::Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

}  // namespace engine
