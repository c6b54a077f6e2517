#pragma once
// Geometry and number helpers: remapping ranges, nearest points on lines, closest points, angles,
// line crossings and side tests in the ground plane (x, z).

#include <span>

#include "engine/math/Vector.h"

namespace Vesk::MathfExtension {

// v moved from [aMin, aMax] to [bMin, bMax], clamped to the target range; bMin when aMin = aMax.
[[nodiscard]] float Remap(float aMin, float aMax, float bMin, float bMax, float v);

// The projection of point onto the infinite line; lineStart when the two line points are at most
// 0.00001 apart.
[[nodiscard]] engine::Vec3 NearestPoint(engine::Vec3 lineStart, engine::Vec3 lineEnd,
                                        engine::Vec3 point);
// The same, kept on the segment between the two line points.
[[nodiscard]] engine::Vec3 NearestPointStrict(engine::Vec3 lineStart, engine::Vec3 lineEnd,
                                              engine::Vec3 point);

// The element nearest to position (the first of equal ones); zero when others is empty.
[[nodiscard]] engine::Vec3 GetClosest(engine::Vec3 position, std::span<const engine::Vec3> others);

// atan2(y, x) in degrees; the 3D form ignores z.
[[nodiscard]] float Angle(engine::Vec2 direction);
[[nodiscard]] float Angle(engine::Vec3 direction);

// target - start.
[[nodiscard]] engine::Vec3 Direction(engine::Vec3 start, engine::Vec3 target);

// Where the line through c and d crosses the line through a and b; parallel lines give infinite
// or undefined components. The 3D form works in the ground plane and returns y = 0.
[[nodiscard]] engine::Vec2 Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
[[nodiscard]] engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d);

// True when p3 and p4 lie strictly on opposite sides of the line p1 p2; a point on the line is on
// no side.
[[nodiscard]] bool IsPointsOnDifferentSides(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                            engine::Vec3 p4);
// True when each segment's ends lie on opposite sides of the other segment's line.
[[nodiscard]] bool AreLineSegmentsIntersectingDotProduct(engine::Vec3 p1, engine::Vec3 p2,
                                                         engine::Vec3 p3, engine::Vec3 p4);

}  // namespace Vesk::MathfExtension
