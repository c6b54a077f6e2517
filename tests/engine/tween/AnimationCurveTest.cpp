/*
 * Checks AnimationCurve against values worked out by hand. A key is a time, a value and the slopes
 * arriving at and leaving it; Evaluate finds the two keys around a time and blends them with a
 * cubic. Keys themselves are compared exactly, points between them within a small tolerance.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, HitsKeysExactlyAndFollowsHermiteBetweenThem) {
    // Flat tangents: a smoothstep from 0 to 1, then a rise to 3 that leaves with slope 0 and
    // arrives with slope 4.
    const AnimationCurve curve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 4.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 3.0f);
    // Smoothstep: 3s^2 - 2s^3.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // Second segment, span 2, s = 0.5: h00 + h01*3 + h11*span*4 = 0.5 + 1.5 - 1.
    EXPECT_NEAR(curve.Evaluate(2.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    // The slopes are not zero, so a curve that ran on past its keys would miss the held values 2
    // and -1.
    const AnimationCurve curve({{0.5f, 2.0f, 0.0f, 1.0f}, {1.5f, -1.0f, 1.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(-10.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), -1.0f);
    // A curve without keys gives 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurve, SortsKeysGivenOutOfOrder) {
    const AnimationCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}});
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    // Equal slopes at both ends cancel out at the midpoint, leaving the mean of the values: (0 +
    // 10) / 2 = 5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
}

TEST(AnimationCurve, LinearAndConstantCurves) {
    const AnimationCurve unit = AnimationCurve::Linear();
    for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(unit.Evaluate(t), t, 1e-6f);
    }
    // From value 10 at time 2 down to 0 at time 4, a slope of -5: time 3 gives 10 - 5 = 5 and time
    // 3.5 gives 10 - 7.5 = 2.5.
    const AnimationCurve ramp = AnimationCurve::Linear(2.0f, 10.0f, 4.0f, 0.0f);
    EXPECT_NEAR(ramp.Evaluate(3.0f), 5.0f, 1e-5f);
    EXPECT_NEAR(ramp.Evaluate(3.5f), 2.5f, 1e-5f);

    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 1.0f, 0.7f);
    EXPECT_EQ(flat.Evaluate(0.0f), 0.7f);
    EXPECT_NEAR(flat.Evaluate(0.4f), 0.7f, 1e-6f);
    EXPECT_EQ(flat.Evaluate(2.0f), 0.7f);
}

}  // namespace
