/*
 * Checks percentage rolls in two ways. Fixed draws go straight into IsChanceHit and PickVariant,
 * so the borders between outcomes are tested exactly. The calls that draw for themselves get a
 * seeded generator and are judged by how often each outcome comes up, with the same results on
 * every run.
 */
#include "game/Targeting/PercentageCalculator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Vesk::PercentageCalculator;

TEST(PercentageCalculatorTest, ChanceHitsWhenTheDrawIsAtMostTheShare) {
    struct Case {
        float draw;
        float percent;
        bool hit;
    };
    // The draw is a fraction and the share a percentage, so 50 is met at 0.5. The border counts as
    // a hit, which makes a draw of exactly 0 succeed at 0 %, while a negative share fails even
    // then.
    for (const Case& c : {Case{0.0f, 0.0f, true}, Case{1e-6f, 0.0f, false}, Case{0.5f, 50.0f, true},
                          Case{0.5001f, 50.0f, false}, Case{1.0f, 100.0f, true},
                          Case{1.0f, 250.0f, true}, Case{0.0f, -5.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.draw << " vs " << c.percent);
        EXPECT_EQ(PercentageCalculator::IsChanceHit(c.draw, c.percent), c.hit);
    }
}

// Weights 50 and 50 with the no-pick share of 100: [0, 0.25] -> 0, (0.25, 0.5] -> 1, else -1.
TEST(PercentageCalculatorTest, PickWalksRunningSharesWithAnExtraHundredForNoPick) {
    const std::array<float, 2> weights{50.0f, 50.0f};
    struct Case {
        float draw;
        int index;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.25f, 0}, Case{0.2501f, 1}, Case{0.5f, 1},
                          Case{0.5001f, -1}, Case{1.0f, -1}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(PercentageCalculator::PickVariant(c.draw, weights), c.index);
    }
    // Without weights the no-pick share fills the whole range, so even the lowest draw picks
    // nothing.
    EXPECT_EQ(PercentageCalculator::PickVariant(0.0f, {}), -1);
}

TEST(PercentageCalculatorTest, SeededDrawsFollowTheShares) {
    engine::Random random(42);
    const std::array<float, 2> weights{50.0f, 50.0f};
    std::array<int, 3> counts{};  // -1, 0, 1
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        // Adding 1 maps the results -1, 0 and 1 to the slots 0, 1 and 2. The shares are 100 / 200
        // for no pick and 50 / 200 for each weight.
        ++counts[PercentageCalculator::Calculate(random, weights) + 1];
    }
    EXPECT_NEAR(counts[0] / double(kDraws), 0.5, 0.02);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.25, 0.02);

    int hits = 0;
    for (int i = 0; i < kDraws; ++i) {
        hits += PercentageCalculator::CalculateChanceResponce(random, 30.0f) ? 1 : 0;
        ASSERT_TRUE(PercentageCalculator::CalculateChanceResponce(random, 100.0f));
    }
    EXPECT_NEAR(hits / double(kDraws), 0.3, 0.02);
}

TEST(PercentageCalculatorTest, VariantRetriesMissesAndFallsBackToTheFirstIndex) {
    engine::Random random(7);
    // Unlike PickVariant, an empty list gives 0 here, not -1, so a caller must check for emptiness
    // before indexing with the result.
    EXPECT_EQ(PercentageCalculator::CalculateVariant(random, {}), 0);

    // Index 0 weighs nothing, so it comes only from 20 misses in a row (about 15 % here).
    const std::array<float, 2> weights{0.0f, 10.0f};
    std::array<int, 2> counts{};
    for (int i = 0; i < 400; ++i) {
        const int index = PercentageCalculator::CalculateVariant(random, weights);
        ASSERT_TRUE(index == 0 || index == 1);
        ++counts[index];
    }
    // One try misses with 100 / 110, and 20 misses in a row come to about 0.149, so some 59 of 400
    // rolls fall back to index 0 and 341 give index 1. Both bounds leave wide room.
    EXPECT_GT(counts[0], 20);
    EXPECT_GT(counts[1], 250);
    const std::array<float, 1> none{0.0f};
    EXPECT_EQ(PercentageCalculator::CalculateVariant(random, none), 0);
}

}  // namespace
