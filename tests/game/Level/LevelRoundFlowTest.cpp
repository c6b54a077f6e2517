// The level's round moves: which states Start and StartBattle accept, and what a battle start
// sets in motion, in order.

#include "LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_testing {
namespace {

// Drives the level through its round states and checks what each move announces and leaves behind.
// MoveTo brings the shared round to a wanted state, after which a test makes one call and compares
// the journal and the state. A battle needs Init first, then Restart to make the round ready, then
// StartBattle. The later tests cover how the saved level picks the enemy's waves and tower.
class LevelRoundFlowTest : public LevelFixture {
protected:
    // Restart reads the level table, so it has to be filled before a test makes its first move.
    LevelRoundFlowTest() { InitLevel(0); }

    // A fresh round, then the moves that bring it to state; the journal starts empty.
    void MoveTo(RoundState state) {
        if (roundManager->IsRoundRunning()) {
            roundManager->EndRound(false);
        }
        roundManager->InitNewRound();
        switch (state) {
            // InitNewRound already leaves the round in None, so no move is needed.
            case RoundState::None:
                break;
            case RoundState::ReadyToStart:
                level->Restart();
                break;
            case RoundState::Playing:
                level->Restart();
                level->StartBattle();
                break;
            case RoundState::Ended:
                level->Restart();
                level->StartBattle();
                // Ending the round at the manager skips the level's one second wait, so no frames
                // have to be stepped.
                roundManager->EndRound(false);
                break;
            // No moves lead to this state here. The round stays in None, and asking for Paused
            // fails the assertion below.
            case RoundState::Paused:
                break;
        }
        ASSERT_EQ(State(), state);
        journal.clear();
    }
};

TEST_F(LevelRoundFlowTest, StartMakesARoundReadyOnlyFromNoneOrEnded) {
    struct Case {
        RoundState from;
        std::vector<std::string> journal;
        RoundState after;
    };
    const std::vector<Case> cases = {
        {RoundState::None, {"RoundReady"}, RoundState::ReadyToStart},
        {RoundState::ReadyToStart, {}, RoundState::ReadyToStart},
        {RoundState::Playing, {}, RoundState::Playing},
        {RoundState::Ended, {"RoundReady"}, RoundState::ReadyToStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        MoveTo(c.from);
        level->Start();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(State(), c.after);
    }
}

TEST_F(LevelRoundFlowTest, StartBattleResetsRewardsThenSkillsThenStartsTheRoundThenTheTowers) {
    level->Restart();
    EXPECT_EQ(journal, std::vector<std::string>{"RoundReady"});
    journal.clear();

    level->StartBattle();

    // Note writes "RoundStarted(active)" if the enemy tower already takes units when the news
    // arrives. The plain entry therefore proves that the towers are opened after the round has
    // started.
    EXPECT_EQ(journal, (std::vector<std::string>{"ResetRoundRewards", "PutOwnedSkillsInPlay",
                                                 "RoundStarted"}));
    EXPECT_EQ(State(), RoundState::Playing);
    EXPECT_TRUE(_player.tower->IsCanRegisterUnits());
    EXPECT_TRUE(_enemy.tower->IsCanRegisterUnits());
    // The first wave is due half a second into the battle; the extra frame leaves room for it to
    // be sent.
    RunUntil(0.5 + TowerTesting::kFrame);
    EXPECT_EQ(_spawned.size(), 1u) << "the enemy waves run";
}

TEST_F(LevelRoundFlowTest, StartBattleOutsideReadyToStartDoesNothing) {
    for (const RoundState from : {RoundState::None, RoundState::Playing, RoundState::Ended}) {
        SCOPED_TRACE(static_cast<int>(from));
        MoveTo(from);
        // After the move to Playing the tower is open. Closing it by hand makes a StartBattle that
        // wrongly went ahead visible, since that would open it again.
        _enemy.tower->SetIsCanRegisterUnits(false);

        level->StartBattle();

        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(State(), from);
        EXPECT_FALSE(_enemy.tower->IsCanRegisterUnits());
    }
}

TEST_F(LevelRoundFlowTest, RestartGivesTheEnemyTheSavedLevelClampedIntoBothTables) {
    struct Case {
        int savedLevel;
        int waves;
        float towerHealth;
    };
    // Three levels of 1, 2 and 3 waves; two enemy tower rows.
    const std::vector<Case> cases = {
        {-1, 1, 150.0f}, {0, 1, 150.0f}, {1, 2, 250.0f}, {2, 3, 250.0f}, {9, 3, 250.0f}};
    // Each table clamps on its own. Saved level 2 is the last of three wave levels and gives 3
    // waves, but it lies past the two tower rows and takes the last one, 250. Level -1 uses the
    // first entry of both, and 9 the last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedLevel);
        InitLevel(c.savedLevel, 3, {150, 250});

        // From the second case on the round is already ReadyToStart. Unlike Start, Restart still
        // goes through and applies the new tables.
        level->Restart();

        EXPECT_EQ(_enemyAI->WavesCount(), c.waves);
        EXPECT_EQ(_enemy.tower->Health()->InitialHealth(), c.towerHealth);
        EXPECT_EQ(_enemy.tower->Health()->CurrentHealth(), c.towerHealth);
        EXPECT_EQ(State(), RoundState::ReadyToStart);
    }
}

TEST_F(LevelRoundFlowTest, InitPlacesTheFirstEnvironmentAndAnEmptyLevelTableIsRefused) {
    EXPECT_EQ(environments, std::vector<std::string>{"Field"});

    // Init accepts the empty table; the error comes from Restart, where no index can be clamped
    // into it.
    InitLevel(0, 0);
    EXPECT_THROW(level->Restart(), std::out_of_range);
}

}  // namespace
}  // namespace level_testing
