/*
 * Checks the wave and experience texts, the bar's share and the pulsing font size of the battle
 * screen. All of them are static functions of BattleRoundPanel that depend on their arguments
 * alone, so no scene, panel or clock is needed and each case is a row of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include "game/Data/RoundData.h"
#include "game/UI/Panels/BattleRoundPanel.h"

namespace {

using Vesk::Brimholds::UI::BattleRoundPanel;

struct WaveCase {
    int sent;
    int waves;
    const char* counter;
    const char* banner;
};

class WaveTextTest : public ::testing::TestWithParam<WaveCase> {};

// Before any wave is sent the texts already name wave 1, so 0 and 1 sent give the same result. The
// banner leaves out the total.
TEST_P(WaveTextTest, ShowsAtLeastTheFirstWave) {
    EXPECT_EQ(BattleRoundPanel::WaveText(GetParam().sent, GetParam().waves), GetParam().counter);
    EXPECT_EQ(BattleRoundPanel::BannerText(GetParam().sent), GetParam().banner);
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveTextTest,
                         ::testing::Values(WaveCase{0, 5, "wave  1/5", "wave  1"},
                                           WaveCase{1, 5, "wave  1/5", "wave  1"},
                                           WaveCase{3, 5, "wave  3/5", "wave  3"},
                                           WaveCase{5, 5, "wave  5/5", "wave  5"}));

struct ExpCase {
    float progress;
    int cap;
    const char* text;
    float share;
};

class ExpTextTest : public ::testing::TestWithParam<ExpCase> {};

// Only the text is rounded down: progress 7.9 of 10 reads 7/10, while the bar uses the exact value
// and fills 0.79.
TEST_P(ExpTextTest, RoundsTheProgressDownAndFillsItsShare) {
    Vesk::Utility::RoundData round;
    round.Progress = GetParam().progress;
    round.ExpCap = GetParam().cap;

    EXPECT_EQ(BattleRoundPanel::ExpText(round), GetParam().text);
    EXPECT_FLOAT_EQ(BattleRoundPanel::ExpShare(round), GetParam().share);
}

INSTANTIATE_TEST_SUITE_P(Experience, ExpTextTest,
                         ::testing::Values(ExpCase{7.9f, 10, "7/10 xp", 0.79f},
                                           ExpCase{0.0f, 50, "0/50 xp", 0.0f},
                                           ExpCase{50.0f, 50, "50/50 xp", 1.0f},
                                           // No cap: an empty bar, no division by zero.
                                           ExpCase{3.0f, 0, "3/0 xp", 0.0f}));

// The size swings by 3 over a two-second period: 22 + 3 / 2 = 23.5 at the quarter points and 25 at
// one second. The sample at 3.0 repeats the one at 1.0, which shows that the pulse goes on after
// its first round.
TEST(LastWaveFontTest, PulsesFrom22To25AndBackEveryTwoSeconds) {
    const std::vector<std::pair<double, float>> samples{{0.0, 22.0f}, {0.5, 23.5f}, {1.0, 25.0f},
                                                        {1.5, 23.5f}, {2.0, 22.0f}, {3.0, 25.0f}};
    for (const auto& [time, size] : samples) {
        EXPECT_NEAR(BattleRoundPanel::LastWaveFontSize(time), size, 1e-4f) << "at " << time;
    }
}

}  // namespace
