/*
 * Small maths types passed by value, whose operators return new values and whose compound
 * assignments go through the matching binary operator. Lengths build on each other: Magnitude
 * takes the root of SqrMagnitude, and Normalized and Distance use Magnitude. Rotations follow the
 * axes named in Vec3, with y up, +z forward and +x right. The Quat functions expect unit
 * quaternions and do not check for them.
 */
#pragma once
// Value types for positions and directions: two and three 32-bit floats, and rotations as unit
// quaternions.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    // Saves the square root when only comparing, but the limit must then be squared too: (3, 4)
    // gives 25 for a length of 5.
    [[nodiscard]] float SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vec2 Normalized() const {
        const float m = Magnitude();
        // A vector at most 0.00001 long gives zero instead of being divided by a tiny length, so
        // callers can't count on a unit result.
        return m > 1e-5f ? *this / m : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
    // t is not clamped: from 2 to 6, t 0.25 gives 3 and t 1.5 overshoots to 8.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector, or zero for vectors at most 0.00001 long.
    [[nodiscard]] Vec3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Vec3{};
    }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Cross(Right(), Up()) is Forward(), and swapping the two negates it.
    // Parallel vectors give zero.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component; use Dot for the scalar product.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

// Lets the factor stand on the left as well, as in 2.0f * v.
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // With w 1 and the rest 0 a default Quat is the identity, not an all-zero value that would be
    // no rotation.
    float w = 1.0f;

    // Compares components, not rotations: q and -q turn vectors the same way but are unequal.
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    // Rotation of the given degrees about the axis (a unit vector).
    static Quat AngleAxis(float degrees, Vec3 axis);
    // Rotation applying z, then x, then y, in degrees.
    static Quat Euler(Vec3 degrees);
    // Rotation turning +z toward the direction, with y up.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    // a * b applies b first and then a, so swapping the factors generally gives another rotation.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Spherical interpolation along the shorter arc; t is not clamped.
    static Quat Slerp(Quat from, Quat to, float t);

    // Negating x, y and z gives the conjugate, which equals the inverse only at unit length.
    [[nodiscard]] constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Vec3 Rotate(Vec3 v) const;
    // Pitch, yaw and roll in x, y and z, as Euler takes them. Pitch comes back within -90 to 90,
    // so a pitch of 100 reads as 80 with yaw and roll half a turn round: other numbers, same
    // rotation.
    [[nodiscard]] Vec3 EulerAngles() const;
};

}  // namespace engine
