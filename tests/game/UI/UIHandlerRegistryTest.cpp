/*
 * Exercises the list of panels that a UIHandler keeps: finding a panel by identifier or by class,
 * showing and hiding by identifier, and hiding them all. The fixture registers four panels in a
 * fixed order, two of them under the same identifier, and that order decides which one a lookup
 * returns. The tests then read IsShown, the steps recorded by the panels, or the captured log.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/UI/Panels/EmptyPanel.h"
#include "game/UI/UIHandler.h"

namespace {

using namespace panel_testing;
using Vesk::Brimholds::UI::EmptyPanel;
using Vesk::Brimholds::UI::UIHandler;

class UIHandlerRegistryTest : public PanelFixture {
protected:
    UIHandlerRegistryTest() {
        handler = &scene->CreateObject("UIHandler").AddComponent<UIHandler>();
        start = &MakePanel("Start", false, true, UIPanels::Start);
        upgradeA = &MakePanel("UpgradeA", false, false, UIPanels::Upgrade);
        upgradeB = &MakePanel("UpgradeB", false, false, UIPanels::Upgrade);
        empty = &MakePanel<EmptyPanel>("Empty", false, false);
        // The order matters: start is expected for the class lookups, and upgradeA must come
        // before upgradeB for the shared identifier.
        handler->SetPanels({start, upgradeA, upgradeB, empty});
    }

    UIHandler* handler = nullptr;
    ScriptedPanel* start = nullptr;
    ScriptedPanel* upgradeA = nullptr;
    ScriptedPanel* upgradeB = nullptr;
    EmptyPanel* empty = nullptr;
};

TEST_F(UIHandlerRegistryTest, LookupsReturnTheFirstRegisteredMatch) {
    EXPECT_EQ(handler->GetByPanelType(UIPanels::Upgrade), upgradeA);
    // The empty panel was made without an identifier and is found under None, whereas an
    // identifier that no panel carries gives null.
    EXPECT_EQ(handler->GetByPanelType(UIPanels::None), empty);
    EXPECT_EQ(handler->GetByPanelType(UIPanels::Win), nullptr);
    EXPECT_EQ(handler->GetPanel<ScriptedPanel>(), start);
    EXPECT_EQ(handler->GetPanel<EmptyPanel>(), empty);
    // Every registered panel is a BasePanel, so the first in the list is returned.
    EXPECT_EQ(handler->GetPanel<BasePanel>(), start);
}

TEST_F(UIHandlerRegistryTest, ShowingAloneHidesEveryRegisteredPanelFirst) {
    // The requested panel is itself in the list. Hiding has to come before showing, or upgradeA
    // would be hidden again straight away.
    handler->ShowByPanelType(UIPanels::Upgrade, true);
    app.Step();

    EXPECT_FALSE(start->IsShown());
    EXPECT_TRUE(upgradeA->IsShown());
    EXPECT_FALSE(upgradeB->IsShown());
}

TEST_F(UIHandlerRegistryTest, ShowingOnTopHidesNothing) {
    handler->ShowByPanelType(UIPanels::Upgrade, false);
    app.Step();

    EXPECT_TRUE(start->IsShown());
    EXPECT_TRUE(upgradeA->IsShown());
}

TEST_F(UIHandlerRegistryTest, AnUnregisteredIdentifierIsLoggedAndChangesNothing) {
    engine::LogCapture log;

    // Even with the flag to show alone, an unknown identifier must not reach the hiding pass, or
    // the player would be left with no panel.
    handler->ShowByPanelType(UIPanels::Win, true);
    handler->HidePanelType(UIPanels::Lose);
    app.Step();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot show panel Win"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot hide panel Lose"));
    EXPECT_TRUE(start->IsShown());
    EXPECT_TRUE(ObjectActive(*start));
}

TEST_F(UIHandlerRegistryTest, HideAllRunsTheExitOfEveryShownPanelOnly) {
    handler->ShowByPanelType(UIPanels::Upgrade, false);
    app.Step();

    // The checks follow without a frame in between, so the exit steps must run inside the call.
    handler->HideAll();

    for (const ScriptedPanel* panel : {start, upgradeA}) {
        EXPECT_FALSE(panel->IsShown());
        EXPECT_EQ(panel->steps.back(), "OnHide");
    }
    // A panel that was not shown has no recorded steps, so hiding did not touch it.
    EXPECT_TRUE(upgradeB->steps.empty());
}

}  // namespace
