// How a battle ends: the wait in game time after a tower's fall, the saved level and era flag
// after a win or a loss, one end however many towers fall, and faults of the routine.

#include "LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/UnobservedExceptionHandler.h"

namespace level_testing {
namespace {

using round_testing::RecordingAnalytics;
using TowerTesting::kFrame;
using Vesk::Analytics::ProgressionStatus;

// Fells towers in running battles and steps frames until the RoundEnded news arrives in roundEnds.
// A fall goes from the tower through the container's Win and Lose links to the level, which ends
// the round only after a wait in scaled time. The saved level, era flag, analytics and round state
// are then read back. BeginBattle empties the journal and roundEnds but not the analytics record
// or the tower reset counter, so the looping tests clear those themselves.
class LevelBattleEndTest : public LevelFixture {};

TEST_F(LevelBattleEndTest, TheRoundEndsAfterASecondOfGameTime) {
    struct Case {
        float timeScale;
        int frames;
    };
    // 1/8 s frames: a second of game time is 8 frames at speed 1 and 4 (0.5 s) at speed 2.
    for (const Case& c : {Case{1.0f, 8}, Case{2.0f, 4}}) {
        SCOPED_TRACE(c.timeScale);
        BeginBattle(0);
        _runtime.GetTime().SetTimeScale(c.timeScale);
        const double unscaledStart = _runtime.GetTime().UnscaledTime();
        const double scaledStart = _runtime.GetTime().TimeSinceStart();

        Fell(*_enemy.tower);
        // One frame short of the second: 7 frames make 0.875 s at speed 1, and 3 frames make 0.75
        // s at speed 2, so the round must still be running.
        Step(c.frames - 1);
        EXPECT_TRUE(roundEnds.empty());
        EXPECT_EQ(State(), RoundState::Playing);
        Step();

        EXPECT_EQ(roundEnds, std::vector<bool>{true});
        EXPECT_DOUBLE_EQ(_runtime.GetTime().TimeSinceStart() - scaledStart, 1.0);
        // The real time differs per case, 1.0 s for 8 frames and 0.5 s for 4, which shows that the
        // wait follows the scaled clock.
        EXPECT_DOUBLE_EQ(_runtime.GetTime().UnscaledTime() - unscaledStart, c.frames * kFrame);
        _runtime.GetTime().SetTimeScale(1.0f);
    }
}

TEST_F(LevelBattleEndTest, TheWaitStandsStillWhilePaused) {
    BeginBattle(0);
    _runtime.GetTime().SetTimeScale(0.0f);
    Fell(*_player.tower);
    // 40 frames are 5 s of real time, five times what a wait on the unscaled clock would need.
    Step(40);
    EXPECT_TRUE(roundEnds.empty());

    _runtime.GetTime().SetTimeScale(1.0f);
    // The full 8 frames are still due after the pause, so none of the stopped frames counted
    // towards the wait.
    EXPECT_EQ(StepUntilEnded(), 8);
    EXPECT_EQ(roundEnds, std::vector<bool>{false});
}

TEST_F(LevelBattleEndTest, AWinMovesTheLevelOnAndFlagsANewEraALossKeepsTheLevel) {
    struct Case {
        bool isWin;
        int savedLevel;
        int levelAfter;
        bool newEra;
        RecordingAnalytics::Sent reported;
    };
    // The flag goes with the moves to 8 and 16 and not with the move to 7. The loss at 7 shows
    // that standing on the last level of an era is not enough. Analytics gets the level that was
    // played, not the one moved to.
    const std::vector<Case> cases = {
        {true, 6, 7, false, {ProgressionStatus::Complete, "6"}},
        {true, 7, 8, true, {ProgressionStatus::Complete, "7"}},
        {true, 15, 16, true, {ProgressionStatus::Complete, "15"}},
        {false, 7, 7, false, {ProgressionStatus::Fail, "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isWin ? "win at " : "loss at ") << c.savedLevel);
        // The level and the counter live through the whole loop. Without this reset the flag
        // raised by the win at 15 would still be up in the loss case, which expects it down.
        level->SetIsActiveTransitionAge(false);
        towerLevelResets = 0;
        // The fixture's table has three levels, yet 6, 7 and 15 can be played: the index is
        // clamped for the lookup only, and the profile goes on counting from the unclamped value.
        BeginBattle(c.savedLevel);
        analytics->sent.clear();

        Fell(c.isWin ? *_enemy.tower : *_player.tower);
        StepUntilEnded();

        EXPECT_EQ(roundEnds, std::vector<bool>{c.isWin});
        EXPECT_EQ(profile->GetCurrentLevel(), c.levelAfter);
        EXPECT_EQ(level->IsActiveTransitionAge(), c.newEra);
        EXPECT_EQ(towerLevelResets, c.newEra ? 1 : 0);
        EXPECT_EQ(analytics->sent, std::vector<RecordingAnalytics::Sent>{c.reported});
        EXPECT_EQ(State(), RoundState::Ended);
        EXPECT_FALSE(_player.tower->IsCanRegisterUnits());
        EXPECT_FALSE(_enemy.tower->IsCanRegisterUnits());
    }
}

TEST_F(LevelBattleEndTest, OnlyTheFirstFallEndsTheRound) {
    struct Case {
        bool enemyFirst;
        int levelAfter;
    };
    for (const Case& c : {Case{true, 4}, Case{false, 3}}) {
        SCOPED_TRACE(c.enemyFirst ? "enemy tower first" : "player tower first");
        BeginBattle(3);
        analytics->sent.clear();

        Fell(c.enemyFirst ? *_enemy.tower : *_player.tower);
        // 3 of the 8 frames of the wait, so the second tower falls while the first fall's end is
        // still pending.
        Step(3);
        Fell(c.enemyFirst ? *_player.tower : *_enemy.tower);
        // 3 s, enough for the first wait and also for one started by the second fall, which would
        // run out 11 frames after the first fall.
        Step(24);
        // A late end after the round is over changes nothing either.
        level->Win();
        level->Lose();
        Step(24);

        EXPECT_EQ(roundEnds, std::vector<bool>{c.enemyFirst});
        EXPECT_EQ(profile->GetCurrentLevel(), c.levelAfter);
        EXPECT_EQ(analytics->sent.size(), 1u);
    }
}

TEST_F(LevelBattleEndTest, AFaultInTheRoutineGoesToTheUnobservedHandler) {
    std::vector<std::string> faults;
    const engine::UnobservedExceptionHandler previous =
        engine::SetUnobservedExceptionHandler([&faults](const std::exception_ptr& error) {
            faults.push_back(engine::DescribeException(error));
        });
    Vesk::Level::Links links = Links();
    links.ResetCurrentTowerLevel = [] { throw std::runtime_error("tower levels unavailable"); };
    level->Construct(_bus, profile, engine::Ref<Vesk::PlayersContainer>(_container), roundManager,
                     std::move(links));
    // A win at 7 opens a new era, the case in which ResetCurrentTowerLevel is called. A win at 6
    // would not reach the throwing link.
    BeginBattle(7);

    EXPECT_NO_THROW(Fell(*_enemy.tower));
    // Two seconds, twice the normal wait. The round end never comes here, so the limit is what
    // stops the stepping.
    StepUntilEnded(16);

    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("tower levels unavailable"), std::string::npos) << faults[0];
    EXPECT_TRUE(roundEnds.empty()) << "the routine ended at the fault";
    engine::SetUnobservedExceptionHandler(previous);
}

}  // namespace
}  // namespace level_testing
