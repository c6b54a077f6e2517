/*
 * Checks that random numbers repeat for a given seed, stay within their ranges, and can be split
 * into named streams. A stream depends on its seed and name alone, so numbers drawn elsewhere in
 * the same runtime don't shift it.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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
        // Once set, the flag stays set, proving that the low end can be drawn as well as being
        // allowed.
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
    // An empty or reversed range returns its first argument instead of failing: Range(5, 2) gives
    // 5.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-3, -2), -3);
}

TEST(Random, AStreamIsFixedByItsSeedAndNameAlone) {
    // The generator is taken by value, so drawing from it never advances the caller's own.
    const auto firstDraws = [](engine::Random random) {
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 8; ++i) {
            draws.push_back(random.NextUInt());
        }
        return draws;
    };
    EXPECT_EQ(firstDraws(engine::Random(42, "Reels")), firstDraws(engine::Random(42, "Reels")));
    EXPECT_NE(firstDraws(engine::Random(42, "Reels")), firstDraws(engine::Random(42, "Reels2")));
    EXPECT_NE(firstDraws(engine::Random(42, "Reels")), firstDraws(engine::Random(43, "Reels")));
    EXPECT_NE(firstDraws(engine::Random(42, "Reels")), firstDraws(engine::Random(42)));

    // The shared source of a run hands out numbers in between: the stream does not move.
    engine::Runtime quiet(42);
    engine::Runtime busy(42);
    for (int i = 0; i < 1000; ++i) {
        (void)busy.GetRandom().NextUInt();
    }
    EXPECT_EQ(firstDraws(quiet.Stream("Reels")), firstDraws(busy.Stream("Reels")));
    // This asks quiet for the stream a second time and gets the first draws again. It also shows
    // that a runtime's stream can be rebuilt from the seed and name without a runtime.
    EXPECT_EQ(firstDraws(quiet.Stream("Reels")), firstDraws(engine::Random(42, "Reels")));
}

}  // namespace
