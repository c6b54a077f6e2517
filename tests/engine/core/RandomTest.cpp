#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, SameSeedSameSequence) {
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.NextUInt(), b.NextUInt());
    }
    engine::Random c(43);
    EXPECT_NE(engine::Random(42).NextUInt(), c.NextUInt());
}

TEST(Random, RangesFollowTheEngineConventions) {
    engine::Random random(7);
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        const int value = random.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3) << "the int range excludes its top";
        sawLow |= value == 0;
        const float f = random.Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-3, -2), -3);
}

}  // namespace
