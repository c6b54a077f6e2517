#include "engine/math/Vector.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
           AngleAxis(degrees.z, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    const float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRadToDeg;
    (void)up;
    return Euler({pitch, yaw, 0.0f});
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 q{x, y, z};
    const Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): z, then x, then y.
    const float sinPitch = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    const float yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    const float roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {pitch * kRadToDeg, yaw * kRadToDeg, roll * kRadToDeg};
}

}  // namespace engine
