// The enemy wave loop in game time: when waves are sent, what they announce, what holds the next
// one back, that a fallen tower ends it, and the difficulty applied to the units it sends.

#include "SidesFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using SidesTesting::SidesFixture;
using SidesTesting::WaveEvent;

// Runs battles for stretches of game time and compares when waves were sent and when they were
// reported as over. The fixture fills _spawned with the time and count of each send and _ready
// with the time each wave ended. A wave ends on its timer or once its units are gone, and the next
// send follows half a second later. Tests kill units, fell towers or deactivate the container
// between two RunUntil calls, whose times count from the start of the battle.
std::vector<double> Times(const std::vector<WaveEvent>& events) {
    std::vector<double> times;
    for (const WaveEvent& event : events) {
        times.push_back(event.time);
    }
    return times;
}

std::vector<std::int32_t> Counts(const std::vector<WaveEvent>& events) {
    std::vector<std::int32_t> counts;
    for (const WaveEvent& event : events) {
        counts.push_back(event.count);
    }
    return counts;
}

class EnemyAITest : public SidesFixture {};

TEST_F(EnemyAITest, TimerWavesAreSentHalfASecondAfterEachDelayAndAnnounced) {
    MakeSides(3);
    StartBattle();
    RunUntil(40.0);

    // Half a second, then a delay of 10 s, and again: sent at 0.5, over at 10.5, sent at 11.0,
    // over at 21.0, sent at 21.5. The last wave also ends on its timer, at 31.5, though none
    // follows.
    EXPECT_EQ(Times(_spawned), (std::vector<double>{0.5, 11.0, 21.5}));
    EXPECT_EQ(Counts(_spawned), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(_ready, (std::vector<double>{10.5, 21.0, 31.5}));
    EXPECT_EQ(_enemyAI->CurrentWave(), 3);
    EXPECT_EQ(_enemyAI->WavesCount(), 3);
    // Three waves left three units in all, so the counts 1, 2, 3 above number the waves and not
    // the units in them.
    EXPECT_EQ(_enemy.tower->Units().size(), 3u);
}

TEST_F(EnemyAITest, AWipedWaveBringsTheNextOneHalfASecondLater) {
    MakeSides(3);
    StartBattle();
    RunUntil(2.0);
    ASSERT_EQ(_spawned.size(), 1u);

    KillAll(*_enemy.tower);
    RunUntil(5.0);

    ASSERT_EQ(_ready.size(), 1u);
    EXPECT_GE(_ready[0], 2.0);
    // The loop may notice the empty field up to a frame after the kill. That is far ahead of the
    // timer, which would have ended this wave at 10.5.
    EXPECT_LE(_ready[0], 2.0 + TowerTesting::kFrame);
    ASSERT_EQ(_spawned.size(), 2u);
    // Measured from the reported end and not from the kill, so the frame of tolerance above does
    // not enter and the match can be exact.
    EXPECT_DOUBLE_EQ(_spawned[1].time, _ready[0] + Vesk::EnemyAI::kSafeTimeAfterNonTimerSpawn);
    EXPECT_EQ(_spawned[1].count, 2);
}

TEST_F(EnemyAITest, WithoutTheTimerAWaveThatLivesBlocksTheNextForEver) {
    MakeSides(3, false);
    StartBattle();
    // With the timer on, all three waves would have been over by 31.5 s.
    RunUntil(60.0);

    EXPECT_EQ(Counts(_spawned), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(_ready.empty());

    KillAll(*_enemy.tower);
    // Two seconds cover the end of the wiped wave and the half second before the second send,
    // which then blocks in its turn.
    RunUntil(62.0);
    EXPECT_EQ(Counts(_spawned), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(_ready.size(), 1u);
}

TEST_F(EnemyAITest, DeactivateStopsTheLoopAndRestartCountsAgain) {
    MakeSides(3);
    StartBattle();
    RunUntil(1.0);
    _container->Deactivate();
    RunUntil(30.0);
    EXPECT_EQ(_spawned.size(), 1u);
    // Deactivate leaves the count where it was; going back to 0 is the work of Restart.
    EXPECT_EQ(_enemyAI->CurrentWave(), 1);

    _container->Restart();
    EXPECT_EQ(_enemyAI->CurrentWave(), 0);
}

struct FallCase {
    std::string name;
    bool playerTowerFalls;
    // Game time of the fall.
    double at;
    std::size_t wavesSent;
    // When the wave under way ends: at once when the enemy tower's fall takes its units, on its
    // timer when the player's falls; none before the first wave.
    std::optional<double> readyFrom;
};

void PrintTo(const FallCase& value, std::ostream* os) {
    *os << value.name;
}

class EnemyAIFallTest : public SidesFixture, public ::testing::WithParamInterface<FallCase> {};

TEST_P(EnemyAIFallTest, NoWaveIsSentAfterEitherTowerHasFallenButTheRunningOneEnds) {
    const FallCase& fall = GetParam();
    MakeSides(3);
    StartBattle();
    RunUntil(fall.at);

    Vesk::MainTower& tower = fall.playerTowerFalls ? *_player.tower : *_enemy.tower;
    Hit(tower, 1.0e9f);
    // Long enough for the sends at 11.0 and 21.5 that an unbroken loop would have made.
    RunUntil(60.0);

    EXPECT_EQ(_spawned.size(), fall.wavesSent);
    EXPECT_EQ(_enemyAI->CurrentWave(), static_cast<int>(fall.wavesSent));
    ASSERT_EQ(_ready.size(), fall.readyFrom ? 1u : 0u);
    if (fall.readyFrom) {
        EXPECT_GE(_ready[0], *fall.readyFrom);
        EXPECT_LE(_ready[0], *fall.readyFrom + TowerTesting::kFrame);
    }
    EXPECT_EQ(_wins, fall.playerTowerFalls ? 0 : 1);
    EXPECT_EQ(_losses, fall.playerTowerFalls ? 1 : 0);
}

// A fall at 0.25 comes before the first send at 0.5, so no wave starts or ends. At 3.0 one wave is
// out: if the player's tower falls it lives on until its timer at 10.5, and if the enemy's falls
// its units go with it and it ends at 3.0.
INSTANTIATE_TEST_SUITE_P(
    Falls, EnemyAIFallTest,
    ::testing::Values(FallCase{"PlayerBeforeTheFirstWave", true, 0.25, 0, std::nullopt},
                      FallCase{"EnemyBeforeTheFirstWave", false, 0.25, 0, std::nullopt},
                      FallCase{"PlayerDuringTheFirstWave", true, 3.0, 1, 10.5},
                      FallCase{"EnemyDuringTheFirstWave", false, 3.0, 1, 3.0}),
    [](const ::testing::TestParamInfo<FallCase>& info) { return info.param.name; });

struct DifficultyCase {
    float modifier;
    float health;
    float damage;
    float attackSpeed;
};

void PrintTo(const DifficultyCase& value, std::ostream* os) {
    *os << "modifier " << value.modifier;
}

class EnemyAIDifficultyTest : public SidesFixture,
                              public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(EnemyAIDifficultyTest, ScalesHealthDamageAndAttackSpeedOnly) {
    const DifficultyCase& difficulty = GetParam();
    // The modifier has to be in place before the wave is sent, since the check is on the
    // properties the units carry once they are out.
    _modifier = difficulty.modifier;
    MakeSides(1, true, 2);
    StartBattle();
    // The first wave is sent exactly at 0.5 s, so its units are already registered.
    RunUntil(0.5);

    ASSERT_EQ(_enemy.tower->Units().size(), 2u);
    for (const engine::Ref<Vesk::Unit>& unit : _enemy.tower->Units()) {
        const Vesk::UnitProperties& properties = *unit->Properties();
        EXPECT_FLOAT_EQ(properties.MaxHealth(), difficulty.health);
        EXPECT_FLOAT_EQ(properties.ActionValue(), difficulty.damage);
        EXPECT_FLOAT_EQ(properties.AttackSpeed(), difficulty.attackSpeed);
        // Move speed and reward keep their base values whatever the modifier. At 1.15 the health
        // goes from 100 to 115 and the damage from 10 to 11.5, but the reward stays 4.
        EXPECT_FLOAT_EQ(properties.MoveSpeed(), 3.0f);
        EXPECT_EQ(properties.Reward(), 4);
    }
}

// Steps 0, 3 and -19 of 0.05 each.
INSTANTIATE_TEST_SUITE_P(Steps, EnemyAIDifficultyTest,
                         ::testing::Values(DifficultyCase{1.0f, 100.0f, 10.0f, 1.0f},
                                           DifficultyCase{1.15f, 115.0f, 11.5f, 1.15f},
                                           DifficultyCase{0.05f, 5.0f, 0.5f, 0.05f}));

// A carriage return followed by a line feed is one break, and each of them alone is one too. The
// text therefore splits after a, b and c, and the doubled line feed leaves one empty line before
// d, which the second call drops.
TEST(EnemyAILines, SplitsOnEveryLineBreakAndDropsEmptyLinesWhenAsked) {
    const std::string text = "a\r\nb\rc\n\nd";
    EXPECT_EQ(Vesk::EnemyAI::GetLines(text, false),
              (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(Vesk::EnemyAI::GetLines(text, true), (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace
