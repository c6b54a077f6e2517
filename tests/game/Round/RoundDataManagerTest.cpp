/*
 * Takes a round manager through its states, from None through ReadyToStart and Playing to Ended,
 * and checks what each move changes, logs and announces. A round is prepared with InitNewRound and
 * MarkReadyToStart before StartRound accepts it; calls made in the wrong state log an error and
 * change nothing. Gold, result and experience belong to the round's record, while the pause flag
 * belongs to the manager and outlives a round. The last tests run the loop that turns experience
 * into level-ups over frames.
 */
#include "game/Data/RoundDataManager.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "RoundFixture.h"
#include "game/Utility/ArgumentNullError.h"

namespace round_testing {
namespace {

using Vesk::Brimholds::Data::TypeTriggerUpgrade;
using Vesk::Utility::RoundDataManager;
using Vesk::Utility::RoundResult;
using Vesk::Utility::RoundState;

// Parts of the error texts to look for in the log. This one says that the level has to be prepared
// first, and the next that the current round is not finished yet.
constexpr const char* kNotPrepared = "RoundDataManager. Сначала надо подготовить уровень";
constexpr const char* kNotFinished = "RoundDataManager. Текущий раунд еще не завершен.";

class RoundDataManagerTest : public RoundFixture {
protected:
    // Made on first use, so a test can set up the profile beforehand; later calls return the same
    // manager.
    RoundDataManager& Manager() {
        if (!manager) {
            manager = std::make_unique<RoundDataManager>(
                Runtime(), RoundDataManager::Dependencies{bus, Balance(), Profile(), analytics});
        }
        return *manager;
    }
    // The order matters, because StartRound is refused unless the round has been marked ready.
    void StartPlaying() {
        Manager().InitNewRound();
        Manager().MarkReadyToStart();
        Manager().StartRound();
    }
    void MoveTo(RoundState state) {
        switch (state) {
            case RoundState::None:
                Manager().InitNewRound();
                break;
            case RoundState::ReadyToStart:
                Manager().MarkReadyToStart();
                break;
            case RoundState::Playing:
                StartPlaying();
                break;
            case RoundState::Ended:
                StartPlaying();
                Manager().EndRound(false);
                break;
            // Pausing sets a flag and leaves the round's state as it is, so there is no move to
            // make here.
            case RoundState::Paused:
                break;
        }
        // Forgets what the moves above sent and logged, so a test sees just the effects of its own
        // calls.
        analytics->sent.clear();
        dispatched.clear();
        log.Clear();
    }

    std::unique_ptr<RoundDataManager> manager;
};

TEST_F(RoundDataManagerTest, MissingDependenciesAreNamed) {
    const auto make = [&](RoundDataManager::Dependencies dependencies) {
        return RoundDataManager(Runtime(), std::move(dependencies));
    };
    // A single dependency is null in each case, so the name in the error can only come from that
    // one.
    const struct {
        RoundDataManager::Dependencies dependencies;
        const char* name;
    } cases[] = {
        {{nullptr, Balance(), Profile(), analytics}, "eventBus"},
        {{bus, nullptr, Profile(), analytics}, "balance"},
        {{bus, Balance(), nullptr, analytics}, "playerSave"},
        {{bus, Balance(), Profile(), nullptr}, "analytics"},
    };
    for (const auto& c : cases) {
        try {
            (void)make(c.dependencies);
            ADD_FAILURE() << c.name;
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.name);
        }
    }
}

TEST_F(RoundDataManagerTest, AFreshManagerIsPreparedThenStartedWithGoldResetAndNews) {
    Profile()->SetCurrentLevel(3);
    EXPECT_EQ(Manager().CurrentRound().State(), RoundState::None);
    EXPECT_EQ(Manager().CurrentRound().Result, RoundResult::None);
    EXPECT_EQ(Manager().CurrentRound().Gold, 0);
    EXPECT_FALSE(Manager().IsPaused());

    Manager().InitNewRound();
    Manager().MarkReadyToStart();
    EXPECT_EQ(Manager().CurrentRound().State(), RoundState::ReadyToStart);
    // Gold added before the start must be gone after it, which shows that StartRound resets the
    // total.
    Manager().AddGold(25);

    Manager().StartRound();
    EXPECT_EQ(Manager().CurrentRound().State(), RoundState::Playing);
    EXPECT_EQ(Manager().CurrentRound().Gold, 0);
    EXPECT_EQ(analytics->sent,
              (std::vector<RecordingAnalytics::Sent>{{ProgressionStatus::Start, "3"}}));
    EXPECT_EQ(DispatchedEvents(), std::vector<GameEvent>{GameEvent::RoundStarted});
    EXPECT_FALSE(dispatched[0].param.has_value());
}

TEST_F(RoundDataManagerTest, ARefusedStartOnlyLogs) {
    for (const RoundState from : {RoundState::None, RoundState::Playing, RoundState::Ended}) {
        SCOPED_TRACE(static_cast<int>(from));
        MoveTo(from);
        // Gives the record some gold, so a refused start that still reset it would be noticed. The
        // total is read back because the record may already hold gold from an earlier pass.
        Manager().AddGold(7);
        const int gold = Manager().CurrentRound().Gold;

        Manager().StartRound();

        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kNotPrepared));
        EXPECT_EQ(Manager().CurrentRound().State(), from);
        EXPECT_EQ(Manager().CurrentRound().Gold, gold);
        EXPECT_TRUE(analytics->sent.empty());
        EXPECT_TRUE(dispatched.empty());
    }
}

TEST_F(RoundDataManagerTest, ANewRoundWhilePlayingIsRefusedAndKeepsTheRunningRecord) {
    StartPlaying();
    Manager().AddGold(40);
    const auto running = Manager().CurrentRoundShared();

    const auto returned = Manager().InitNewRound();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kNotFinished));
    // A refused call returns the running record, not null and not a new one.
    EXPECT_EQ(returned, running);
    EXPECT_EQ(Manager().CurrentRound().State(), RoundState::Playing);
    EXPECT_EQ(Manager().CurrentRound().Gold, 40);
}

TEST_F(RoundDataManagerTest, ANewRoundAfterTheEndIsAFreshRecordAndThePauseFlagStays) {
    StartPlaying();
    Manager().AddGold(40);
    ASSERT_TRUE(Manager().SetPauseRound(true));
    Manager().EndRound(true);
    // Holding the old record keeps its address from being reused, so the comparison of pointers
    // below is meaningful. It also shows that the old result stays Win.
    const auto ended = Manager().CurrentRoundShared();

    const auto fresh = Manager().InitNewRound();

    EXPECT_NE(fresh, ended);
    EXPECT_EQ(fresh->State(), RoundState::None);
    EXPECT_EQ(fresh->Result, RoundResult::None);
    EXPECT_EQ(fresh->Gold, 0);
    EXPECT_EQ(ended->Result, RoundResult::Win);
    EXPECT_TRUE(Manager().IsPaused());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, kNotFinished));
}

TEST_F(RoundDataManagerTest, GoldChangesAnyWayAndReportsTheTotal) {
    std::vector<int> reported;
    Manager().OnUpdateGoldValue().AddListener(engine::ListenerKey(this, 1),
                                              [&](int total) { reported.push_back(total); });
    // The total goes from 0 to 10 to -20, with no lower limit at zero. Adding 0 reports -20 once
    // more, so listeners also hear of calls that change nothing.
    Manager().AddGold(10);
    Manager().AddGold(-30);
    Manager().AddGold(0);
    EXPECT_EQ(Manager().CurrentRound().Gold, -20);
    EXPECT_EQ(reported, (std::vector<int>{10, -20, -20}));
}

TEST_F(RoundDataManagerTest, OnlyAChangedPauseFlagIsAnnounced) {
    // The return value tells whether the flag changed. The repeated true is refused, so three
    // calls give two events.
    EXPECT_TRUE(Manager().SetPauseRound(true));
    EXPECT_FALSE(Manager().SetPauseRound(true));
    EXPECT_TRUE(Manager().SetPauseRound(false));
    ASSERT_EQ(DispatchedEvents(),
              (std::vector<GameEvent>{GameEvent::RoundPauseSet, GameEvent::RoundPauseSet}));
    EXPECT_TRUE(std::any_cast<bool>(dispatched[0].param));
    EXPECT_FALSE(std::any_cast<bool>(dispatched[1].param));
    EXPECT_EQ(Manager().CurrentRound().State(), RoundState::None);
}

TEST_F(RoundDataManagerTest, TheEndReportsTheLevelWonOrLostAndIsAnnouncedEachTime) {
    const struct {
        bool isWin;
        RoundResult result;
        RecordingAnalytics::Sent sent;
    } cases[] = {
        {true, RoundResult::Win, {ProgressionStatus::Complete, "4"}},
        {false, RoundResult::Lose, {ProgressionStatus::Fail, "5"}},
    };
    Profile()->SetCurrentLevel(5);
    for (const auto& c : cases) {
        MoveTo(RoundState::Playing);
        Manager().EndRound(c.isWin);
        // A second end is not refused: it is reported and announced again with the same values.
        Manager().EndRound(c.isWin);

        EXPECT_EQ(Manager().CurrentRound().State(), RoundState::Ended);
        EXPECT_EQ(Manager().CurrentRound().Result, c.result);
        EXPECT_EQ(analytics->sent, (std::vector<RecordingAnalytics::Sent>{c.sent, c.sent}));
        ASSERT_EQ(DispatchedEvents(),
                  (std::vector<GameEvent>{GameEvent::RoundEnded, GameEvent::RoundEnded}));
        EXPECT_EQ(std::any_cast<bool>(dispatched[1].param), c.isWin);
    }
}

class ExperienceLoopTest : public RoundDataManagerTest {
protected:
    void StartLoop() {
        StartPlaying();
        Manager().UpgradeReached().AddListener(
            engine::ListenerKey(this, 2),
            [this](TypeTriggerUpgrade type) { upgrades.push_back(type); });
        // Starts the loop, which then advances with the frames the test steps. The listener is
        // added first so that no level-up is missed.
        Manager().UpdateRound();
    }
    std::vector<TypeTriggerUpgrade> upgrades;
};

// Zero and negative amounts are ignored, unlike gold, which can go down. No round has to be
// started for experience to be added.
TEST_F(ExperienceLoopTest, OnlyPositiveExperienceCounts) {
    Manager().AddExp(0);
    Manager().AddExp(-3);
    EXPECT_EQ(Manager().CurrentRound().Exp, 0);
    Manager().AddExp(4);
    EXPECT_EQ(Manager().CurrentRound().Exp, 4);
}

TEST_F(ExperienceLoopTest, ProgressClimbsAtThirtyPerSecondAndLevelsUpAtTheCap) {
    StartLoop();
    const int firstCap = Balance()->BattleExpLevels()->GetByBattleLvl(0).ExpCap;
    ASSERT_EQ(Manager().CurrentRound().ExpCap, firstCap);
    // Twice the cap leaves a surplus, and Exp is still expected to be 0 after the level-up, so the
    // surplus is not carried over.
    Manager().AddExp(firstCap * 2);

    app.Step(1);
    // Progress is counted in experience points, so one frame adds 30 times the frame time.
    EXPECT_NEAR(Manager().CurrentRound().Progress, 30.0f * kFrame, 1e-4f);
    // At 30 points a second, the limit of 10 seconds leaves room for a cap of nearly 300.
    ASSERT_TRUE(app.RunUntil([&] { return Manager().CurrentRound().Level == 1; }, 10.0));

    EXPECT_EQ(Manager().CurrentRound().Exp, 0);
    EXPECT_EQ(Manager().CurrentRound().Progress, 0.0f);
    EXPECT_EQ(Manager().CurrentRound().ExpCap,
              Balance()->BattleExpLevels()->GetByBattleLvl(1).ExpCap);
    EXPECT_EQ(upgrades, std::vector<TypeTriggerUpgrade>{TypeTriggerUpgrade::Classic});
}

TEST_F(ExperienceLoopTest, TheThirdLevelGivesOneSpecialLevelUpPerRun) {
    Profile()->SetCurrentLevel(2);
    StartLoop();
    for (int levelUp = 0; levelUp < 2; ++levelUp) {
        // Exp is back at 0 after each level-up, so every pass has to add a full cap, read anew
        // because it depends on the battle level.
        Manager().AddExp(Manager().CurrentRound().ExpCap);
        const int level = Manager().CurrentRound().Level;
        ASSERT_TRUE(
            app.RunUntil([&] { return Manager().CurrentRound().Level == level + 1; }, 20.0));
    }
    // The first level-up of the run is the special one, and the second is already classic.
    EXPECT_EQ(upgrades, (std::vector<TypeTriggerUpgrade>{TypeTriggerUpgrade::Special,
                                                         TypeTriggerUpgrade::Classic}));
}

TEST_F(ExperienceLoopTest, TheEndStopsTheLoop) {
    StartLoop();
    Manager().AddExp(10);
    app.Step(1);
    Manager().EndRound(true);
    // Read after the end and compared exactly, so even one more frame of climbing would show.
    const float shown = Manager().CurrentRound().Progress;
    app.Step(10);
    EXPECT_EQ(Manager().CurrentRound().Progress, shown);
}

}  // namespace
}  // namespace round_testing
