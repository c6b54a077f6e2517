// The UI root and the battle screen answering round events the battles do not raise on their own:
// a round that ends with no result, level-ups with no card panel, the upgrade received, and the
// sides' skill feedback.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Data/RoundDataManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using namespace screens_testing;

class ScreenEventsTest : public ScreensFixture {
protected:
    void SetUp() override {
        Open(0);
        App().Step();
    }
    Vesk::GlobalGameEventBus& Bus() { return run->Project().Resolve<Vesk::GlobalGameEventBus>(); }
    Vesk::Utility::RoundDataManager& Round() {
        return run->Project().Resolve<Vesk::Utility::RoundDataManager>();
    }
};

TEST_F(ScreenEventsTest, ARoundEndedWithoutAResultLeavesEveryPanelHidden) {
    // No battle was started, so the result is still None, which is the case under test.
    ASSERT_EQ(Round().CurrentRound().Result, Vesk::Utility::RoundResult::None);

    Bus().DispatchEvent(Vesk::GameEvent::RoundEnded, false);
    App().Step();

    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(SettingsButtonShown());
}

TEST_F(ScreenEventsTest, ALevelUpHidesTheSettingsButtonUntilTheUpgradeIsReceived) {
    StartBattle();
    // The capture has to exist before the level-up is raised, or the warning would be missed.
    engine::LogCapture log;

    // The level-up is raised by hand, without earning any experience. The button hides although
    // nothing opens, and the battle is not left paused waiting for a choice.
    Round().UpgradeReached().Invoke(Vesk::Brimholds::Data::TypeTriggerUpgrade::Classic);
    App().Step();
    EXPECT_FALSE(SettingsButtonShown());
    EXPECT_FALSE(Round().IsPaused()) << "with no card panel the battle goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "there is no card panel"));
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Battle});

    // This event is what brings the settings button back; the test sends it itself because there
    // is no card to choose.
    Bus().DispatchEvent(Vesk::GameEvent::RoundUpgradeReceived);
    App().Step();
    EXPECT_TRUE(SettingsButtonShown());
    EXPECT_FALSE(Round().IsPaused());
}

TEST_F(ScreenEventsTest, TheSkillFeedbackShowsWhileTheKillRewardIsRaisedUntilTheRoundEnds) {
    StartBattle();
    const std::string feedback = "UI/Battle/Dynamic/SkillFeedback";
    EXPECT_FALSE(Ui().Get(feedback).ActiveSelf());

    // The feedback follows the ratio at once: it is active when the call returns, with no frame
    // stepped.
    Sides().SetRatio(1.25f);
    EXPECT_TRUE(Ui().Get(feedback).ActiveSelf());

    // The ratio is not set back, so it is the end of the round that hides the feedback.
    BringDown(Sides().EnemyTower());
    ASSERT_TRUE(WaitForRoundEnd());
    EXPECT_FALSE(Ui().Get(feedback).ActiveSelf());
}

TEST_F(ScreenEventsTest, TheBattleScreenFollowsTheWavesAndShowsTheBanner) {
    StartBattle();
    const std::string wave = "UI/Battle/Dynamic/Wave";
    // The counter already names the first wave when the battle starts, before the banner is waited
    // for, and the banner does not advance it.
    EXPECT_EQ(Ui().Text(wave), "wave  1/3");

    ASSERT_TRUE(App().RunUntil(
        [this] { return Ui().Text("UI/Battle/Dynamic/Banner/Text") == "wave  1"; }, 3.0));
    EXPECT_EQ(Ui().Text(wave), "wave  1/3");
    // Both the experience and its cap are 0 here. The fill must come out as 0, not as the
    // undefined result of 0 / 0.
    EXPECT_EQ(Ui().Text("UI/Battle/Dynamic/ExpBar/Text"), "0/0 xp");
    EXPECT_FLOAT_EQ(Ui().FillAmount("UI/Battle/Dynamic/ExpBar/Fill"), 0.0f)
        << "no experience cap: an empty bar";
}

}  // namespace
