/*
 * Stateless geometry on engine vectors. The nearest-point functions project onto a unit direction,
 * the 3D crossing reuses the 2D one, and the segment test applies the side test twice with the
 * roles swapped.
 */
#include "game/Core/Extension/MathfExtension.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vesk::MathfExtension {

namespace {

constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

// The side test's signed value of q against the line through p1 along u.
float Side(engine::Vec3 u, engine::Vec3 p1, engine::Vec3 q) {
    const engine::Vec3 v = q - p1;
    return u.x * v.z - u.z * v.x + u.y * v.y;
}

}  // namespace

float Remap(float aMin, float aMax, float bMin, float bMax, float v) {
    // The equality check avoids a division by zero. Remapping 2.5 from 0..10 to 100..200 gives t =
    // 0.25 and 125.
    const float t = aMin == aMax ? 0.0f : std::clamp((v - aMin) / (aMax - aMin), 0.0f, 1.0f);
    return bMin + (bMax - bMin) * t;
}

engine::Vec3 NearestPoint(engine::Vec3 lineStart, engine::Vec3 lineEnd, engine::Vec3 point) {
    // The direction has unit length, so the dot product is the distance along the line from
    // lineStart.
    const engine::Vec3 direction = (lineEnd - lineStart).Normalized();
    return lineStart + direction * engine::Vec3::Dot(point - lineStart, direction);
}

engine::Vec3 NearestPointStrict(engine::Vec3 lineStart, engine::Vec3 lineEnd, engine::Vec3 point) {
    const engine::Vec3 line = lineEnd - lineStart;
    const engine::Vec3 direction = line.Normalized();
    // On a segment from x = 0 to x = 10, a point at x = 14 is held at 10.
    const float along =
        std::clamp(engine::Vec3::Dot(point - lineStart, direction), 0.0f, line.Magnitude());
    return lineStart + direction * along;
}

engine::Vec3 GetClosest(engine::Vec3 position, std::span<const engine::Vec3> others) {
    // Squared distances order the same as distances and need no square root.
    const auto closest = std::ranges::min_element(
        others, {}, [position](engine::Vec3 other) { return (other - position).SqrMagnitude(); });
    return closest == others.end() ? engine::Vec3{} : *closest;
}

float Angle(engine::Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

float Angle(engine::Vec3 direction) {
    return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

engine::Vec3 Direction(engine::Vec3 start, engine::Vec3 target) {
    return target - start;
}

engine::Vec2 Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    float t = 0.0f;
    if (a.y != b.y) {
        // k makes (x - a.x) + k * (y - a.y) zero all along the line a b; t is then the share of c
        // to d at which that value vanishes. For a (0,0), b (2,2), c (0,2), d (2,0), k is -1, t is
        // -2 / -4 = 0.5 and the crossing is (1,1).
        const float k = (b.x - a.x) / (a.y - b.y);
        t = ((c.x - a.x) + k * (c.y - a.y)) / ((c.x - d.x) + k * (c.y - d.y));
    } else {
        // A line a b of constant y would make k divide by zero; here y alone decides t.
        t = (c.y - a.y) / (c.y - d.y);
    }
    return c + (d - c) * t;
}

engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d) {
    // z travels in the 2D y and is put back into z below.
    const engine::Vec2 crossing = Cross(engine::Vec2{a.x, a.z}, engine::Vec2{b.x, b.z},
                                        engine::Vec2{c.x, c.z}, engine::Vec2{d.x, d.z});
    return {crossing.x, 0.0f, crossing.y};
}

bool IsPointsOnDifferentSides(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4) {
    const engine::Vec3 u = p2 - p1;
    return Side(u, p1, p3) * Side(u, p1, p4) < 0.0f;
}

bool AreLineSegmentsIntersectingDotProduct(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                           engine::Vec3 p4) {
    // One test alone would accept a segment that crosses only the other's extension. An end lying
    // exactly on the other line gives a zero product and counts as no intersection.
    return IsPointsOnDifferentSides(p1, p2, p3, p4) && IsPointsOnDifferentSides(p3, p4, p1, p2);
}

}  // namespace Vesk::MathfExtension
