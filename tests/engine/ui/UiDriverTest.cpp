/*
 * Checks that the UI driver finds nodes, reports what is shown and clickable, and turns clicks and
 * drags into input. The fixture's constructor builds one tree for the tests: a canvas, a panel
 * with a CanvasGroup, and under it a labelled button and a part-filled bar. Tests look nodes up
 * through ui and change them through the stored pointers. The last one changes the screen and safe
 * area and checks that a fitted node follows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::GameObject;

class UiDriverTest : public UiFixture {
protected:
    UiDriverTest() {
        GameObject& canvas = MakeCanvas();
        // As large as the screen and centred, so its children's anchored positions count from the
        // screen's centre.
        GameObject& panel = MakeNode(canvas, "Panel", {1080, 1920});
        group = &panel.AddComponent<engine::CanvasGroup>();
        GameObject& buttonObject = MakeImage(panel, "Button", {300, 120});
        button = &buttonObject.AddComponent<engine::Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        auto& bar = *MakeImage(panel, "Bar", {300, 20}).GetComponent<engine::Image>();
        bar.SetSpriteId("ui/bar");
        bar.SetFillMethod(engine::FillMethod::Horizontal);
        bar.SetFillAmount(0.4f);
        MakeNode(buttonObject, "Label")
            .AddComponent<engine::Text>()
            .SetText("<size=30>Play</size>");
    }

    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiDriverTest, FindsNodesByPathOrName) {
    EXPECT_EQ(ui.Find("Canvas/Panel/Button"), &button->GetGameObject());
    EXPECT_EQ(ui.FindByName("Label"), ui.Find("Canvas/Panel/Button/Label"));
    // A path may start at any node's name.
    EXPECT_EQ(ui.Find("Panel/Bar"), ui.FindByName("Bar"));
    // One missing segment fails the whole path, though a node named Button exists.
    EXPECT_EQ(ui.Find("Canvas/Missing/Button"), nullptr);
    EXPECT_EQ(&ui.Get("Label"), ui.FindByName("Label"));
    EXPECT_THROW((void)ui.Get("Canvas/Nope"), std::runtime_error);
    try {
        (void)ui.FillAmount("Label");
        FAIL() << "no image";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "UI node 'Label' has no Image");
    }
}

TEST_F(UiDriverTest, ReadsWhatThePlayerSees) {
    // The button object has no Text of its own; the string comes from its Label child, markup
    // included.
    EXPECT_EQ(ui.Text("Canvas/Panel/Button"), "<size=30>Play</size>");
    EXPECT_FLOAT_EQ(ui.FillAmount("Bar"), 0.4f);
    EXPECT_EQ(ui.SpriteId("Bar"), "ui/bar");
    EXPECT_TRUE(ui.IsVisible("Button"));
    EXPECT_TRUE(ui.IsInteractable("Button"));
    EXPECT_EQ(ui.Scale("Button"), (engine::Vec3{1, 1, 1}));

    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(ui.Alpha("Panel"), 0.5f);
    EXPECT_FLOAT_EQ(ui.Alpha("Bar"), 0.5f);
    group->SetAlpha(0.0f);
    EXPECT_FALSE(ui.IsVisible("Button"));
    group->SetAlpha(1.0f);

    group->SetInteractable(false);
    EXPECT_FALSE(ui.IsInteractable("Button"));
    EXPECT_FALSE(ui.IsInteractable("Panel"));
    group->SetInteractable(true);

    ui.Find("Canvas/Panel")->SetActive(false);
    EXPECT_FALSE(ui.IsVisible("Button"));
    EXPECT_FALSE(ui.IsInteractable("Button"));
}

TEST_F(UiDriverTest, ClicksAtTheNodesCentreThroughRawInput) {
    RectOf(button->GetGameObject()).SetAnchoredPosition({200, -300});
    // Anchored y runs up, screen y runs down: x = 540 + 200 = 740, y = 960 + 300 = 1260.
    EXPECT_EQ(ui.Center("Button"), (engine::Vec2{740, 1260}));
    ui.Click("Canvas/Panel/Button");
    EXPECT_EQ(clicks, 1);
    // The button covers y 1200 to 1320, so this drag is released outside it and must not add a
    // click.
    ui.Drag({740, 1260}, {740, 1000});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriverTest, SafeAreaFitterFollowsTheScreen) {
    GameObject& safe = MakeNode(*ui.Find("Canvas"), "Safe");
    safe.AddComponent<engine::SafeAreaFitter>();

    // Safe area measured from the bottom: a 60-pixel notch band at the top, 30 at the bottom.
    ui.SetSafeArea({0, 30, 1080, 1920 - 90});
    ExpectRect(RectOf(safe).CanvasBounds(), {0, 30, 1080, 1830});
    ui.SetScreenSize(540, 960);
    ui.SetSafeArea({20, 0, 500, 900});
    // Screen rects count y from the top: 960 - (0 + 900) = 60.
    ExpectScreenRect(RectOf(safe).ScreenBounds(), {20, 60, 500, 900});
}

}  // namespace
}  // namespace uitest
