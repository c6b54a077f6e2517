/*
 * The larger rotation operations of Quat, taking and returning degrees but working in radians.
 * Euler chains three AngleAxis turns, LookRotation reduces a direction to yaw and pitch for Euler,
 * and EulerAngles reads angles back in that same order. The order of the factors in Euler and the
 * formulas in EulerAngles belong together: change one and the other no longer inverts it.
 */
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
    // A quaternion holds the sine and cosine of half the angle: 90 degrees about y gives about (0,
    // 0.707, 0, 0.707).
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    // The right-hand factor of a product acts first, so z is written last.
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
           AngleAxis(degrees.z, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    // Normalized returns zero for a direction too short to use, and no turn is made then.
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    // Positive pitch tips +z downwards, hence the minus: straight up gives pitch -90. The clamp
    // stops rounding just past 1 from turning asin into NaN.
    const float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRadToDeg;
    (void)up;
    return Euler({pitch, yaw, 0.0f});
}

Quat Quat::Slerp(Quat from, Quat to, float t) {
    float cosAngle = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // q and -q are the same rotation; flip one so the path takes the shorter arc.
    if (cosAngle < 0.0f) {
        to = {-to.x, -to.y, -to.z, -to.w};
        cosAngle = -cosAngle;
    }
    float weightFrom = 1.0f - t;
    float weightTo = t;
    // Nearly equal rotations: a normalised straight blend avoids dividing by a tiny sine.
    if (cosAngle < 0.9995f) {
        const float angle = std::acos(cosAngle);
        const float sine = std::sin(angle);
        // For a dot product of 0.707 the angle is 45 degrees, and at t 0.5 both weights are sin
        // 22.5 / sin 45, about 0.541.
        weightFrom = std::sin((1.0f - t) * angle) / sine;
        weightTo = std::sin(t * angle) / sine;
    }
    const Quat result{weightFrom * from.x + weightTo * to.x, weightFrom * from.y + weightTo * to.y,
                      weightFrom * from.z + weightTo * to.z, weightFrom * from.w + weightTo * to.w};
    // The straight blend falls a little short of unit length, so the result is rescaled; a zero
    // result falls back to from.
    const float length = std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z +
                                   result.w * result.w);
    return length > 0.0f
               ? Quat{result.x / length, result.y / length, result.z / length, result.w / length}
               : from;
}

// Works out q * v * inverse(q) with two cross products instead of two quaternion products. The
// shortcut holds only for a unit quaternion.
Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 q{x, y, z};
    const Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): z, then x, then y.
    const float sinPitch = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    // Both arguments carry the same factor, the cosine of the pitch, which cancels in the ratio;
    // atan2 uses their signs to pick the right quadrant.
    const float yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    const float roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {pitch * kRadToDeg, yaw * kRadToDeg, roll * kRadToDeg};
}

}  // namespace engine
