/*
 * Checks the life of a round's reward from battle start to wallet. StartBattle resets the manager
 * and selects the currencies, the prepare calls compute amounts and chest from the waves, and
 * Apply credits the wallet. Two states steer the manager: once applied, a reward is frozen until
 * the next reset, and a reset empties the amounts only if they were marked prepared. The fill
 * calls skip the clearing step and add to what is there.
 */
#include "RewardWorld.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"

namespace {

using namespace reward_testing;
using RoundReward::Reward;

// Fixed amounts (empty random ranges): Gold 50 + 5 a wave on a win, 15 + 5 a wave on a loss;
// Rubin 10 + 1 a wave, nothing on a loss; Emerald never drops at level 0.
const std::vector<std::pair<TypeResource, Row>> kTable{
    {TypeResource::Rubin, {.minWin = 10, .minLose = 0, .killWave = 1.0f, .dropLevel = -1}},
    {TypeResource::Gold, {.minWin = 50, .minLose = 15, .killWave = 5.0f, .dropLevel = -1}},
    {TypeResource::Emerald, {.minWin = 5, .minLose = 1, .dropLevel = 9}},
};

// Starts each test in a fresh battle of three waves at level 0, with Rubin and Gold selected.
class RewardManagerTest : public ::testing::Test {
protected:
    RewardManagerTest() {
        // The manager holds the same waves object, so values set here or later in a test are what
        // it reads when it prepares.
        world.waves->wavesCount = 3;
        world.StartBattle();
    }

    RewardWorld world{kTable};
};

// A win ignores currentWave and uses the full count of 3: Gold is 50 + 3 x 5 = 65 and Rubin 10 + 3
// x 1 = 13.
TEST_F(RewardManagerTest, AWinCountsEveryWaveAndCreditsTheWalletInKeyOrder) {
    world.wallet->Add(TypeResource::Gold, 200);
    world.waves->currentWave = 1;

    world.manager->Prepare(true);
    world.manager->PrepareChest(true);
    world.manager->Apply();

    EXPECT_TRUE(world.manager->Prepared());
    EXPECT_EQ(world.manager->GetRewards(),
              (std::vector{Reward(TypeResource::Rubin, 13), Reward(TypeResource::Gold, 65)}));
    EXPECT_EQ(world.manager->GetChestIndex(), 3);
    EXPECT_EQ(world.wallet->Get(TypeResource::Gold), 265);
    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 13);
    // The additions come back newest first: the reward of 65, then the 200 added at the start.
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Gold, 2), (std::vector{65, 200}));
}

struct LossCase {
    int wavesSent;
    int expectedGold;
    int expectedChest;
};

class LossTest : public ::testing::TestWithParam<LossCase> {};

// Gold and chest count differently. Gold uses the waves sent less one, never below zero: 3 sent
// gives 15 + 2 x 5 = 25, while 0 and 1 sent both give 15. The chest uses the number sent as it is,
// so with bounds 1 and 2 for three waves, 1 sent already gives index 1.
TEST_P(LossTest, ALossCountsTheWavesBeforeTheLastOneSent) {
    RewardWorld world(kTable);
    world.waves->wavesCount = 3;
    world.StartBattle();
    world.waves->currentWave = GetParam().wavesSent;

    world.manager->PrepareCurrency(false);
    // PrepareCurrency alone does not mark the reward as prepared; without the mark a later reset
    // would keep the amounts.
    world.manager->SetPrepared(true);
    world.manager->PrepareChest(false);

    // Rubin pays nothing on a loss, so it never enters the reward.
    EXPECT_EQ(world.manager->GetRewards(),
              (std::vector{Reward(TypeResource::Gold, GetParam().expectedGold)}));
    EXPECT_EQ(world.manager->GetChestIndex(), GetParam().expectedChest);
}

INSTANTIATE_TEST_SUITE_P(Waves, LossTest,
                         ::testing::Values(LossCase{0, 15, 0}, LossCase{1, 15, 1},
                                           LossCase{2, 20, 2}, LossCase{3, 25, 3}));

TEST_F(RewardManagerTest, TheRewardIsCreditedOncePerBattleHoweverOftenItIsPrepared) {
    world.manager->Prepare(true);
    world.manager->Apply();
    const std::vector<Reward> credited = world.manager->GetRewards();

    // After Apply both calls leave the amounts alone, even the one that switches to a loss, and
    // the second Apply credits nothing.
    world.manager->Prepare(true);
    world.manager->PrepareCurrency(false);
    world.manager->Apply();

    EXPECT_TRUE(world.manager->IsApplied());
    EXPECT_EQ(world.manager->GetRewards(), credited);
    EXPECT_EQ(world.wallet->Get(TypeResource::Gold), 65);
    // Asking for five additions returns just the one that exists, which shows that no second
    // credit was recorded.
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Gold, 5), (std::vector{65}));
}

TEST_F(RewardManagerTest, TheNextBattleStartsAFreshRewardThatIsCreditedAgain) {
    world.manager->Prepare(true);
    world.manager->PrepareChest(true);
    // Set after Prepare, the modifier no longer changes the computed amounts: the first battle
    // still credits 65.
    world.manager->SetModifier(2.0f);
    world.manager->Apply();

    world.StartBattle();
    EXPECT_FALSE(world.manager->IsApplied());
    EXPECT_FALSE(world.manager->Prepared());
    EXPECT_TRUE(world.manager->GetRewards().empty());
    EXPECT_EQ(world.manager->GetChestIndex(), 0);
    EXPECT_FLOAT_EQ(world.manager->Modifier(), 1.0f);

    world.manager->Prepare(true);
    world.manager->Apply();
    // 65 from each battle. A modifier of 2 surviving the reset would have made the second credit
    // 130 and the total 195.
    EXPECT_EQ(world.wallet->Get(TypeResource::Gold), 130);
}

// Without the prepared mark, ResetValues leaves both entries in place. The next PrepareCurrency
// clears them before it fills, so Rubin, which pays nothing on a loss, is gone and Gold is 15
// rather than 65 + 15.
TEST_F(RewardManagerTest, AnUnpreparedRewardSurvivesTheResetAndTheNextComputationEmptiesIt) {
    world.manager->PrepareCurrency(true);
    world.manager->ResetValues();
    EXPECT_EQ(world.manager->GetRewards().size(), 2U);

    world.manager->PrepareCurrency(false);
    EXPECT_EQ(world.manager->GetRewards(), (std::vector{Reward(TypeResource::Gold, 15)}));
}

// FilledRewardMap does not clear first, so a repeated call doubles the entries: 65 + 65 and 13 +
// 13.
TEST_F(RewardManagerTest, FillingAgainAddsASecondAmountToEachEntry) {
    world.manager->Prepare(true);
    world.manager->FilledRewardMap(true);

    EXPECT_EQ(world.manager->GetReward(TypeResource::Gold), 130);
    EXPECT_EQ(world.manager->GetReward(TypeResource::Rubin), 26);
}

// The full fill takes all three waves even on a loss: 15 + 3 x 5 = 30, where
// PrepareCurrency(false) with one wave sent would give 15. Rubin's zero is logged as well.
TEST_F(RewardManagerTest, TheFullFillCountsEveryWaveOnALossAndLogsEachAmount) {
    engine::LogCapture log;
    world.waves->currentWave = 1;

    world.manager->FilledFullRewardMap(false);

    EXPECT_EQ(world.manager->GetReward(TypeResource::Gold), 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reward value 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reward value 30"));
}

// Emerald's drop level of 9 keeps it out of the selection at level 0, so it has no entry and the
// lookup throws instead of returning 0.
TEST_F(RewardManagerTest, ACurrencyWithoutAnEntryIsReportedByName) {
    world.manager->Prepare(true);
    try {
        (void)world.manager->GetReward(TypeResource::Emerald);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Emerald"), std::string::npos) << error.what();
    }
}

TEST_F(RewardManagerTest, TheFirstMissingServiceIsNamed) {
    const auto calculator = world.calculator;
    const auto chests = std::make_shared<RoundReward::RewardChestCalculator>(world.config);
    // Returning a text when nothing is thrown makes an accepted null fail the comparison with a
    // readable message.
    const auto nameOf = [](auto make) {
        try {
            make();
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            return error.ParamName();
        }
        return std::string("no error");
    };
    EXPECT_EQ(
        nameOf([] { RoundReward::RewardManager(nullptr, nullptr, nullptr, nullptr, nullptr); }),
        "rewardCalculator");
    EXPECT_EQ(
        nameOf([&] { RoundReward::RewardManager(calculator, nullptr, nullptr, nullptr, nullptr); }),
        "rewardChestCalculator");
    EXPECT_EQ(
        nameOf([&] { RoundReward::RewardManager(calculator, chests, nullptr, nullptr, nullptr); }),
        "enemyAI");
    EXPECT_EQ(nameOf([&] {
                  RoundReward::RewardManager(calculator, chests, world.waves, nullptr, nullptr);
              }),
              "resourceController");
    EXPECT_EQ(nameOf([&] {
                  RoundReward::RewardManager(calculator, chests, world.waves, world.wallet,
                                             nullptr);
              }),
              "selectedCurrencyController");
}

}  // namespace
