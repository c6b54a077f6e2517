// The revive offer in the game scene: declined (or run out) it is a lost battle; granted, the
// player's tower comes back at half health under the battle screen.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include "game/UI/Panels/RevivePanel.h"

namespace {

using namespace screens_testing;

class ReviveTest : public ScreensFixture {
protected:
    // Every test here starts one second into a running battle and raises the offer itself.
    void SetUp() override {
        Open(0);
        StartBattle();
        App().RunFor(1.0);
    }
    Vesk::Brimholds::UI::RevivePanel& Revive() {
        return *Handler().GetPanel<Vesk::Brimholds::UI::RevivePanel>();
    }
};

TEST_F(ReviveTest, AnOfferThatRunsOutLosesTheBattle) {
    Handler().ShowByPanelType(UIPanels::Revive, false);
    EXPECT_EQ(Ui().Text("UI/Revive/Dynamic/Timer"), "10");

    // The offer counts down from 10, so 14 seconds leave room for it to end and for the lose panel
    // to appear.
    ASSERT_TRUE(App().RunUntil(
        [this] { return Handler().GetByPanelType(UIPanels::Lose)->IsShown(); }, 14.0));
    EXPECT_NEAR(Revive().CurrentTime(), 0.0f, 0.05f);
}

TEST_F(ReviveTest, TheReviveButtonAloneGrantsNothingAndTheBattleGoesOn) {
    int closed = 0;
    // The listener writes to a local variable, so it has to be removed with the same key before
    // the test returns.
    Revive().OnClickCloseButton().AddListener(engine::ListenerKey(this, 1),
                                              [&closed] { ++closed; });
    Handler().ShowByPanelType(UIPanels::Revive, false);
    App().RunFor(2.0);

    Ui().Click("UI/Revive/Dynamic/ReviveButton");
    // Together with the 2 seconds before the tap this makes 14, well past the ten-second
    // countdown. An offer still running would have lost the battle by now.
    App().RunFor(12.0);

    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Handler().GetByPanelType(UIPanels::Lose)->IsShown());
    Revive().OnClickCloseButton().RemoveListener(engine::ListenerKey(this, 1));
}

TEST_F(ReviveTest, AGrantedReviveRestoresThePlayersTowerAtHalfHealthUnderTheBattleScreen) {
    Vesk::IHealth& health = *Sides().PlayerTower()->Health();
    // Losing 60% leaves 40%, so the expected half differs both from the health before the revive
    // and from full health.
    health.Reduce(health.InitialHealth() * 0.6f);
    Handler().ShowByPanelType(UIPanels::Revive, false);
    App().Step();

    // The reward event is raised directly, without tapping the button.
    Revive().RewardGeted().Invoke();
    App().Step();

    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.InitialHealth() * 0.5f);
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Battle});
}

}  // namespace
