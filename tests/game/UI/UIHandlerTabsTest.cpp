/*
 * Presses one tab on a UIHandler and checks which of four lobby screens is left showing. The test
 * body is shared, and the table at the end supplies an index with the expected state of each
 * screen. Each case builds a new handler and new panels with the start panel already shown, so no
 * case depends on another.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "game/UI/UIHandler.h"

namespace {

using namespace panel_testing;
using Vesk::Brimholds::UI::UIHandler;

// Which lobby screens show after a tab press, starting from the start panel alone.
struct TabCase {
    int index;
    bool tower;
    bool spellBook;
    bool start;
    bool upgrade;
};

// Joins the panel fixture with the table row, which the test body reads through GetParam.
class UIHandlerTabsTest : public PanelFixture, public ::testing::WithParamInterface<TabCase> {};

TEST_P(UIHandlerTabsTest, TheTabShowsItsScreenAndHidesTheOthers) {
    auto& handler = scene->CreateObject("UIHandler").AddComponent<UIHandler>();
    auto& tower = MakePanel("Tower", false, false);
    auto& spellBook = MakePanel("SpellBook", false, false, UIPanels::SpellBook);
    auto& start = MakePanel("Start", false, true, UIPanels::Start);
    auto& upgrade = MakePanel("Upgrade", false, false, UIPanels::Upgrade);
    UIHandler::LobbyScreens screens;
    // The handler is told the role of each screen directly here, so the tower panel needs no
    // identifier of its own.
    screens.towerPanel = &tower;
    screens.spellBookPanel = &spellBook;
    screens.startPanel = &start;
    screens.upgradePanel = &upgrade;
    handler.SetLobbyScreens(std::move(screens));

    handler.OnSwitchButtonClocked(GetParam().index);
    app.Step();

    const TabCase& c = GetParam();
    EXPECT_EQ(tower.IsShown(), c.tower);
    EXPECT_EQ(spellBook.IsShown(), c.spellBook);
    EXPECT_EQ(start.IsShown(), c.start);
    EXPECT_EQ(upgrade.IsShown(), c.upgrade);
}

// Index 2 expects start to stay visible while its neighbours are hidden. Indices 5 and -1 lie on
// either side of the known tabs, and they too end with the start panel alone, the state the test
// began in.
INSTANTIATE_TEST_SUITE_P(
    Tabs, UIHandlerTabsTest,
    ::testing::Values(TabCase{0, true, false, false, false}, TabCase{1, false, true, false, false},
                      TabCase{2, false, false, true, false}, TabCase{3, false, false, false, true},
                      // The shop tab only hides the lobby screens.
                      TabCase{4, false, false, false, false}, TabCase{5, false, false, true, false},
                      TabCase{-1, false, false, true, false}));

}  // namespace
