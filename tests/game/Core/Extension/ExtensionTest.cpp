/*
 * Checks a random yes or no with a given chance, and a curve that is sampled from control points.
 * The curve has as many points as the input times the rounded smoothness.
 */
#include "game/Core/Extension/Extension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Vec3;
using Vesk::Extension::MakeSmoothCurve;
using Vesk::Extension::RandomBool;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Extension, RandomBoolHasChanceOverOptions) {
    engine::Random random(2);
    int hits = 0;
    constexpr int kRolls = 4000;
    for (int i = 0; i < kRolls; ++i) {
        hits += RandomBool(random, 1, 4) ? 1 : 0;
        // The ends are exact: 0 of 4 never hits and 4 of 4 always does.
        EXPECT_FALSE(RandomBool(random, 0, 4));
        EXPECT_TRUE(RandomBool(random, 4, 4));
    }
    // The spread of the mean over 4000 rolls is about 0.007, so 0.03 leaves ample room.
    EXPECT_NEAR(static_cast<double>(hits) / kRolls, 0.25, 0.03);
}

TEST(Extension, SmoothCurveRunsFromTheFirstPointToTheLast) {
    const std::vector<Vec3> line{{0, 0, 0}, {3, 0, 6}};
    const auto curve = MakeSmoothCurve(line, 2.0f);
    // Two points times smoothness 2 give four samples, at t = 0, 1/3, 2/3 and 1.
    ASSERT_EQ(curve.size(), 4u);
    ExpectNear(curve[0], {0, 0, 0});
    ExpectNear(curve[1], {1, 0, 2});
    ExpectNear(curve[2], {2, 0, 4});
    ExpectNear(curve[3], {3, 0, 6});
}

TEST(Extension, SmoothCurveFollowsTheBezierOfItsControlPoints) {
    const std::vector<Vec3> points{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    const auto curve = MakeSmoothCurve(points, 1.0f);
    ASSERT_EQ(curve.size(), 3u);
    ExpectNear(curve[1], {2, 2, 0});  // 0.25 p0 + 0.5 p1 + 0.25 p2
    ExpectNear(curve[2], {4, 0, 0});
}

TEST(Extension, SmoothnessIsAtLeastOneAndRoundsHalvesToEven) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 1, 1}};
    // Two points times the rounded smoothness: 1.6 and 2.5 both round to 2 and give 4, while 3.5
    // rounds to 4 and gives 8. Anything below one counts as one.
    const std::vector<std::pair<float, std::size_t>> cases = {
        {0.0f, 2}, {-3.0f, 2}, {1.4f, 2}, {1.6f, 4}, {2.5f, 4}, {3.5f, 8},
    };
    for (const auto& [smoothness, count] : cases) {
        EXPECT_EQ(MakeSmoothCurve(points, smoothness).size(), count) << smoothness;
    }
    const std::vector<Vec3> single{{5, 6, 7}};
    EXPECT_EQ(MakeSmoothCurve(single, 1.0f), single);
    EXPECT_THROW((void)MakeSmoothCurve({}, 2.0f), std::invalid_argument);
}

}  // namespace
