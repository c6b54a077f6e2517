// The shop page on the whole scene: the bottom bar's shop tab leaves it closed; shown by its
// type it opens on its coming-soon content.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace screens_testing;

class ShopPageTest : public ScreensFixture {};

TEST_F(ShopPageTest, TheShopTabLeavesThePageClosedAndShownItOpensOnComingSoon) {
    Open(3);
    App().RunFor(0.7);
    Ui().Click("UI/Switcher/Dynamic/Row/Tab4");
    App().Step();
    EXPECT_FALSE(Handler().GetByPanelType(UIPanels::InAppsReward)->IsShown());
    EXPECT_FALSE(Handler().GetByPanelType(UIPanels::Start)->IsShown());

    Handler().ShowByPanelType(UIPanels::InAppsReward, true);
    App().RunFor(0.5);
    EXPECT_TRUE(Handler().GetByPanelType(UIPanels::InAppsReward)->IsShown());
    EXPECT_TRUE(Ui().IsVisible("UI/Shop/Dynamic/Scroll/Content/ComingSoon"));
    EXPECT_FALSE(Ui().IsVisible("UI/Shop/Dynamic/Scroll/Content/Loading"));
    EXPECT_EQ(Ui().Text("UI/Shop/Dynamic/Scroll/Content/ComingSoon/Line"), "Coming soon");
    SavePng("shop");
}

}  // namespace
