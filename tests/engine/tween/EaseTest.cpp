/*
 * Checks EaseValue, which maps a time from 0 to 1 to an eased progress. A table gives the expected
 * midpoint of each listed ease, and one loop checks both ends and the middle. The ends are
 * compared exactly, so a finished tween lands on its target without rounding error.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    // An out ease mirrors its in ease, so their midpoints add up to 1: 0.25 and 0.75, or
    // -0.0876975 and 1.0876975. The in-out eases are symmetric and pass through 0.5.
    float half;
};

// The value halfway; every ease starts at exactly 0 and ends at exactly 1.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},         {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},      {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},     {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f}, {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f}, {Ease::InOutBack, "InOutBack", 0.5f},
};

TEST(Ease, StartsAtZeroPassesHalfwayValueAndEndsExactlyAtOne) {
    for (const EaseCase& c : kEases) {
        // Adds the ease's name to a failure, which the shared loop would otherwise not reveal.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
    }
}

TEST(Ease, BackEasesOvershootOnTheirOwnSide) {
    // In-back dips below 0 early; out-back rises above 1 late; in-out-back does both.
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(engine::EaseValue(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(engine::EaseValue(Ease::InOutBack, 0.9f), 1.0f);
}

TEST(Ease, TimeOutsideTheUnitRangeIsClamped) {
    // Back eases leave the range 0 to 1 by design, so it is the time that must be clamped, not the
    // result.
    EXPECT_EQ(engine::EaseValue(Ease::OutBack, -1.0f), 0.0f);
    EXPECT_EQ(engine::EaseValue(Ease::InBack, 2.0f), 1.0f);
}

}  // namespace
