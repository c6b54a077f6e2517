/*
 * Feeds the vector and number helpers small inputs whose answers can be worked out by hand.
 * Computed points are compared to within 1e-4 on each axis, since projection and crossing involve
 * division, while picked or subtracted whole-number vectors are compared exactly. The tests share
 * no state, so their order does not matter.
 */
#include "game/Core/Extension/MathfExtension.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;
namespace Mathf = Vesk::MathfExtension;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(MathfExtension, RemapClampsIntoTheTargetRange) {
    // aMin, aMax, bMin, bMax, v, expected
    const std::vector<std::tuple<float, float, float, float, float, float>> cases = {
        {0, 10, 100, 200, 15, 200}, {5, 5, 0, 1, 7, 0},         {0, 10, 100, 200, 5, 150},
        {0, 10, 100, 200, -3, 100}, {10, 0, 0, 1, 2.5f, 0.75f}, {0, 4, 8, 0, 1, 6},
    };
    // A value keeps its fraction of the way through the source range: 5 in 0..10 is half, giving
    // 150, and 15 stops at 200. Ranges may run backwards: 2.5 on the way from 10 to 0 is 0.75. The
    // empty range 5..5 has no fraction and gives bMin.
    for (const auto& [aMin, aMax, bMin, bMax, v, expected] : cases) {
        EXPECT_FLOAT_EQ(Mathf::Remap(aMin, aMax, bMin, bMax, v), expected) << v;
    }
}

TEST(MathfExtension, NearestPointProjectsOntoTheLineOrSegment) {
    const Vec3 start{0, 0, 0};
    const Vec3 end{10, 0, 0};
    ExpectNear(Mathf::NearestPoint(start, end, {3, 5, 0}), {3, 0, 0});
    // The plain form treats the two points as an endless line, so x = -4 is kept. The strict form
    // below stops at the ends, turning -4 into 0 and 14 into 10.
    ExpectNear(Mathf::NearestPoint(start, end, {-4, 1, 2}), {-4, 0, 0});
    ExpectNear(Mathf::NearestPointStrict(start, end, {3, 5, 0}), {3, 0, 0});
    ExpectNear(Mathf::NearestPointStrict(start, end, {-4, 1, 2}), {0, 0, 0});
    ExpectNear(Mathf::NearestPointStrict(start, end, {14, 1, 0}), {10, 0, 0});
    // A line with no length projects onto its start.
    const Vec3 point{1, 2, 3};
    // A length of about a millionth already counts as none: a true projection of {7, 7, 7} would
    // land near {7, 2, 3}.
    ExpectNear(Mathf::NearestPoint(point, point + Vec3{0.000001f, 0, 0}, {7, 7, 7}), point);
    ExpectNear(Mathf::NearestPointStrict(point, point, {7, 7, 7}), point);
}

TEST(MathfExtension, GetClosestTakesTheFirstNearest) {
    const std::vector<Vec3> others{{5, 0, 0}, {0, 2, 0}, {0, 0, -2}, {1, 1, 1}};
    // {1, 1, 1} wins with squared distance 3 against 4, 4 and 25.
    EXPECT_EQ(Mathf::GetClosest({0, 0, 0}, others), (Vec3{1, 1, 1}));
    EXPECT_EQ(Mathf::GetClosest({0, 0, -1}, others), (Vec3{0, 0, -2}));
    EXPECT_EQ(Mathf::GetClosest({0, 3, 0}, others), (Vec3{0, 2, 0}));
    // Both are at distance 1, so replacing the best on an equal distance would return the second
    // and fail here.
    const std::vector<Vec3> tie{{1, 0, 0}, {-1, 0, 0}};
    EXPECT_EQ(Mathf::GetClosest({0, 0, 0}, tie), (Vec3{1, 0, 0}));
    // An empty list gives the zero vector, not the point asked about.
    EXPECT_EQ(Mathf::GetClosest({4, 4, 4}, {}), (Vec3{}));
}

TEST(MathfExtension, AngleIsDegreesFromTheXAxis) {
    EXPECT_FLOAT_EQ(Mathf::Angle(Vec2{0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::Angle(Vec2{-1, 0}), 180.0f);
    // Angles are signed, so below the axis is -45 and not 315. The Vec3 form below ignores its z
    // of 5.
    EXPECT_FLOAT_EQ(Mathf::Angle(Vec2{1, -1}), -45.0f);
    EXPECT_FLOAT_EQ(Mathf::Angle(Vec3{1, 1, 5}), 45.0f);
    // Second point minus first, with its length kept: 4-1, 4-2, 4-3.
    EXPECT_EQ(Mathf::Direction({1, 2, 3}, {4, 4, 4}), (Vec3{3, 2, 1}));
}

TEST(MathfExtension, CrossFindsWhereTwoLinesMeet) {
    const Vec2 diagonal = Mathf::Cross(Vec2{0, 0}, Vec2{2, 2}, Vec2{0, 2}, Vec2{2, 0});
    EXPECT_FLOAT_EQ(diagonal.x, 1.0f);
    EXPECT_FLOAT_EQ(diagonal.y, 1.0f);
    // A horizontal first line, and a crossing beyond the second pair of points.
    const Vec2 horizontal = Mathf::Cross(Vec2{0, 1}, Vec2{5, 1}, Vec2{2, 3}, Vec2{2, 4});
    EXPECT_FLOAT_EQ(horizontal.x, 2.0f);
    EXPECT_FLOAT_EQ(horizontal.y, 1.0f);
    // The ground-plane form uses z and drops the heights.
    ExpectNear(Mathf::Cross(Vec3{0, 5, 0}, Vec3{2, 5, 2}, Vec3{0, -1, 2}, Vec3{2, 9, 0}),
               {1, 0, 1});
}

TEST(MathfExtension, SideTestsInTheGroundPlane) {
    const Vec3 p1{0, 0, 0};
    const Vec3 p2{10, 0, 0};
    EXPECT_TRUE(Mathf::IsPointsOnDifferentSides(p1, p2, {5, 0, 1}, {3, 0, -2}));
    EXPECT_FALSE(Mathf::IsPointsOnDifferentSides(p1, p2, {5, 0, 1}, {3, 0, 2}));
    // A point on the line itself is on neither side, so this pair does not count as separated.
    EXPECT_FALSE(Mathf::IsPointsOnDifferentSides(p1, p2, {5, 0, 0}, {3, 0, -2}));

    EXPECT_TRUE(Mathf::AreLineSegmentsIntersectingDotProduct(p1, p2, {5, 0, -1}, {5, 0, 1}));
    // Crosses the first segment's line, but beyond its end.
    EXPECT_FALSE(Mathf::AreLineSegmentsIntersectingDotProduct(p1, p2, {15, 0, -1}, {15, 0, 1}));
}

}  // namespace
