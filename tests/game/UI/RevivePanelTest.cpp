/*
 * Plays a RevivePanel through its countdown and its two answers. The fixture builds the panel from
 * bare nodes, hands it the parts and a ten-second limit, and hooks one listener to each panel
 * event to count the calls. Each test shows the panel, moves time on with app.RunFor, clicks
 * through the UI driver and then compares the counters.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Panels/RevivePanel.h"

namespace {

using namespace panel_testing;
using Vesk::Brimholds::UI::RevivePanel;

class RevivePanelTest : public PanelFixture {
protected:
    RevivePanelTest() {
        panel = &MakePanel<RevivePanel>("Revive", false, false);
        engine::GameObject& object = panel->GetGameObject();
        object.AddComponent<engine::CanvasGroup>();
        engine::GameObject& layer = *object.FindDescendant("Dynamic");
        // Both buttons are 200 wide and their positions lie 400 apart, so they do not overlap and
        // a click meant for one cannot land on the other.
        const auto button = [&layer](const char* name, float x) {
            engine::GameObject& node = layer.CreateChild(name);
            auto& rect = engine::RectTransform::Ensure(node);
            rect.SetSizeDelta({200.0f, 100.0f});
            rect.SetAnchoredPosition({x, 0.0f});
            node.AddComponent<engine::Image>();
            return engine::Ref<engine::Button>(&node.AddComponent<engine::Button>());
        };
        timer = &layer.CreateChild("Timer").AddComponent<engine::Text>();
        fill = &layer.CreateChild("Ring").AddComponent<engine::Image>();
        panel->SetParts({button("ReviveButton", -200.0f), button("CloseButton", 200.0f),
                         engine::Ref<engine::Text>(timer), engine::Ref<engine::Image>(fill), 10.0f,
                         false});
        panel->OnClickCloseButton().AddListener(engine::ListenerKey(this, 1), [this] { ++closed; });
        panel->RewardGeted().AddListener(engine::ListenerKey(this, 2), [this] { ++granted; });
    }

    RevivePanel* panel = nullptr;
    engine::Text* timer = nullptr;
    engine::Image* fill = nullptr;
    int closed = 0;
    int granted = 0;
    engine::UiDriver ui{app};
};

TEST_F(RevivePanelTest, TheCountdownStartsAtTenAndClosesTheOfferOnceWhenItRunsOut) {
    panel->Show();
    EXPECT_EQ(timer->GetText(), "10");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);

    // The panel fades in after 1 s over 0.5 s; the countdown follows.
    app.RunFor(1.5);
    // The countdown has run for 4.1 s here, leaving 5.9 of 10: the text shows 6 and the ring
    // stands at 5.9 / 10 = 0.59.
    app.RunFor(4.1);
    EXPECT_EQ(timer->GetText(), "6");
    EXPECT_NEAR(fill->FillAmount(), 0.59f, 0.02f);
    EXPECT_EQ(closed, 0);

    // This brings the countdown to 10.1 s, just beyond its limit.
    app.RunFor(6.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ui.IsInteractable("CloseButton"));
    EXPECT_FALSE(ui.IsInteractable("ReviveButton"));
    EXPECT_TRUE(panel->IsShown()) << "neither answer hides the panel";
}

TEST_F(RevivePanelTest, TheReviveButtonStopsTheCountdownAndRaisesNothing) {
    panel->Show();
    // Two seconds get past the 1.5 s of delay and fade, so the click arrives with the countdown
    // already running.
    app.RunFor(2.0);

    ui.Click("ReviveButton");
    // Longer than the whole countdown, so one that was still running would have closed the offer
    // by now.
    app.RunFor(12.0);

    EXPECT_EQ(closed, 0);
    EXPECT_EQ(granted, 0);
    EXPECT_GT(panel->CurrentTime(), 0.0f);
}

TEST_F(RevivePanelTest, TheCloseButtonClosesTheOfferOnce) {
    panel->Show();
    app.RunFor(2.0);

    ui.Click("CloseButton");
    // If the click left the countdown running, it would run out in this stretch and raise a second
    // close.
    app.RunFor(12.0);

    EXPECT_EQ(closed, 1);
}

}  // namespace
