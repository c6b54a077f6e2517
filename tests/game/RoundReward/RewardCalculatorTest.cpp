/*
 * Checks the arithmetic of a round's payout and of the chest index. The amount tests feed one
 * table row through MakeConfig into a RewardWorld and compare a single Calculate result, while the
 * chest tests need only the kill count and the wave total. Rounding happens in single precision,
 * so several cases sit exactly on a half or a bound, where double precision would give another
 * answer.
 */
#include "RewardWorld.h"

#include <gtest/gtest.h>

#include "game/Utility/ArgumentNullError.h"

namespace {

using namespace reward_testing;

struct AmountCase {
    const char* name;
    Row row;
    bool isWin;
    int waves;
    float modifier;
    int expected;
};

class AmountTest : public ::testing::TestWithParam<AmountCase> {};

// The wave product is rounded first, then added to the minimum and the random addition, and the
// sum times the modifier is rounded again. Single precision matters: 15 x 1.1f is slightly above
// 16.5 in double and would give 17, but as a float it is exactly 16.5 and goes to the even 16.
TEST_P(AmountTest, RoundsEachSinglePrecisionProductHalfToEven) {
    const AmountCase& c = GetParam();
    RewardWorld world({{TypeResource::Gold, c.row}});

    EXPECT_EQ(world.calculator->Calculate(TypeResource::Gold, c.isWin, c.waves, c.modifier),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, AmountTest,
    ::testing::Values(
        // 2.5 x 3 = 7.5 -> 8; (0 + 20 + 8) x 1.25 = 35.
        AmountCase{"WavesAndModifier", {.minWin = 20, .killWave = 2.5f}, true, 3, 1.25f, 35},
        // 2.5 x 1 = 2.5 -> 2.
        AmountCase{"OneWaveRoundsDown", {.minWin = 20, .killWave = 2.5f}, true, 1, 1.0f, 22},
        // 15 x 1.1f = 16.5 -> 16; 15 x 1.3f = 19.5 -> 20.
        AmountCase{"TenPercentBoost", {.minWin = 15}, true, 0, 1.1f, 16},
        AmountCase{"ThirtyPercentBoost", {.minWin = 15}, true, 0, 1.3f, 20},
        AmountCase{"LossUsesTheLossMinimum",
                   {.minWin = 50, .minLose = 15, .killWave = 5.0f},
                   false,
                   2,
                   1.0f,
                   25},
        AmountCase{"NoLossMinimumPaysNothing", {.minWin = 50, .killWave = 5.0f}, false, 9, 1.0f, 0},
        AmountCase{"EmptyRangeAddsItsStart",
                   {.minWin = 10, .randomX = 5, .randomY = 5},
                   true,
                   0,
                   1.0f,
                   15},
        AmountCase{"ReversedRangeAddsItsStart",
                   {.minWin = 10, .randomX = 7, .randomY = 3},
                   true,
                   0,
                   1.0f,
                   17}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero minimum pays nothing but still consumes a draw, so the amounts of later currencies depend
// on how many were calculated before them.
TEST(RewardCalculatorTest, DrawsTheRandomAdditionEvenWhenTheMinimumIsZero) {
    RewardWorld world({{TypeResource::Gold, {.minWin = 10, .randomX = 0, .randomY = 1000}},
                       {TypeResource::Rubin, {.minWin = 0, .randomX = 0, .randomY = 1000}}});
    // Same seed as RewardWorld's random source, so the twin yields the same sequence as the
    // calculator's draws.
    engine::Random twin{7};
    const int first = twin.Range(0, 1000);
    const int second = twin.Range(0, 1000);

    EXPECT_EQ(world.calculator->Calculate(TypeResource::Rubin, true, 0, 1.0f), 0);
    // Rubin used up the first draw although it paid 0, so Gold gets the second one on top of its
    // minimum of 10.
    EXPECT_EQ(world.calculator->Calculate(TypeResource::Gold, true, 0, 1.0f), 10 + second);
    // With two equal draws the check above could not tell whether Rubin had drawn at all.
    EXPECT_NE(first, second);
}

TEST(RewardCalculatorTest, AMissingConfigIsNamed) {
    engine::Random random;
    try {
        RoundReward::RewardCalculator calculator(nullptr, random);
        FAIL() << "no error";
    } catch (const Vesk::Utility::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "roundRewardConfig");
    }
    EXPECT_THROW(RoundReward::RewardChestCalculator(nullptr), Vesk::Utility::ArgumentNullError);
}

struct ChestCase {
    int kills;
    int all;
    int expected;
};

class ChestTest : public ::testing::TestWithParam<ChestCase> {};

// Both bounds are rounded up to whole waves, and a count equal to the total gives index 3 whatever
// the bounds are. That is why 1 of 1 and 0 of 0 both give 3. For 50 waves the upper bound is 33; a
// product a hair above 33 would round up to 34 and put 33 kills in chest 1.
TEST_P(ChestTest, SplitsTheWavesAtAThirdAndTwoThirds) {
    const ChestCase& c = GetParam();
    const RoundReward::RewardChestCalculator chests(MakeConfig({}));

    EXPECT_EQ(chests.GetChestIndex(c.kills, c.all), c.expected)
        << c.kills << " of " << c.all << " waves";
}

INSTANTIATE_TEST_SUITE_P(Bounds, ChestTest,
                         ::testing::Values(
                             // 10 waves: bounds 4 and 7.
                             ChestCase{0, 10, 0}, ChestCase{3, 10, 0}, ChestCase{4, 10, 1},
                             ChestCase{6, 10, 1}, ChestCase{7, 10, 2}, ChestCase{9, 10, 2},
                             ChestCase{10, 10, 3},
                             // 3 waves: bounds 1 and 2.
                             ChestCase{0, 3, 0}, ChestCase{1, 3, 1}, ChestCase{2, 3, 2},
                             ChestCase{3, 3, 3},
                             // 1 wave: both bounds 1.
                             ChestCase{0, 1, 0}, ChestCase{1, 1, 3},
                             // No waves at all.
                             ChestCase{0, 0, 3},
                             // 50 waves: 50 x 0.66f stays 33 in single precision.
                             ChestCase{16, 50, 0}, ChestCase{17, 50, 1}, ChestCase{32, 50, 1},
                             ChestCase{33, 50, 2}, ChestCase{50, 50, 3}));

}  // namespace
