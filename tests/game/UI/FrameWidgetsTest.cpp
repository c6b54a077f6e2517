/*
 * Checks three small widgets of the screen frame: one that fits a rect to the safe area, one that
 * shifts the sorting orders of a group of canvases together, and the settings button. Each is
 * built on an inactive object, or given its settings before the first step, so that it starts with
 * complete data. The button tests also need a UIHandler, because a click goes from the button
 * through the widget to the handler, which looks up the panel to show.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/Element/CanvasSortingGroup.h"
#include "game/UI/Element/SafeAreaScreen.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/UIHandler.h"

namespace {

using namespace panel_testing;
using Vesk::Brimholds::UI::CanvasSortingGroup;
using Vesk::Brimholds::UI::SafeAreaScreen;
using Vesk::Brimholds::UI::UIHandler;

struct SafeAreaCase {
    const char* name;
    engine::ScreenRect area;
    float offset;
    float expectedTop;
};

class SafeAreaTest : public PanelFixture, public ::testing::WithParamInterface<SafeAreaCase> {};

// The top anchor becomes the upper edge of the safe area as a share of the screen height, plus the
// offset. With a notch that is 2300 / 2400 = 0.958333, and 0.968333 with an offset of 0.01. The
// other three anchor values must stay as they were set.
TEST_P(SafeAreaTest, FitsOnlyTheTopEdgeToTheSafeArea) {
    runtime().GetScreen().SetSize(1080, 2400);
    runtime().GetScreen().SetSafeArea(GetParam().area);
    engine::GameObject& node = root->CreateChild("Top");
    auto& rect = engine::RectTransform::Ensure(node);
    rect.SetAnchors({0.1f, 0.2f}, {0.9f, 1.0f});
    node.AddComponent<SafeAreaScreen>().SetOffset(GetParam().offset);

    app.Step();

    EXPECT_NEAR(rect.AnchorMax().y, GetParam().expectedTop, 1e-5f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.9f);
    EXPECT_EQ(rect.AnchorMin(), (engine::Vec2{0.1f, 0.2f}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaTest,
    ::testing::Values(SafeAreaCase{"Notch", {0, 0, 1080, 2300}, 0.0f, 2300.0f / 2400.0f},
                      SafeAreaCase{"NotchWithOffset", {0, 0, 1080, 2300}, 0.01f, 0.968333f},
                      SafeAreaCase{"BottomBarOnly", {0, 100, 1080, 2300}, 0.0f, 1.0f},
                      SafeAreaCase{"WholeScreen", {0, 0, 1080, 2400}, 0.05f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class CanvasSortingGroupTest : public PanelFixture {
protected:
    // The canvases get their own orders of 0, 5 and 10 before the group is activated, because the
    // group adds its base to the orders it finds.
    CanvasSortingGroup& MakeGroup(int baseOrder) {
        engine::GameObject& object = root->CreateChild("Group");
        object.SetActive(false);
        std::vector<engine::Ref<engine::Canvas>> layers;
        for (int order : {0, 5, 10}) {
            auto& canvas = object.CreateChild("Layer").AddComponent<engine::Canvas>();
            canvas.SetSortingOrder(order);
            canvases.push_back(&canvas);
            layers.emplace_back(&canvas);
        }
        auto& group = object.AddComponent<CanvasSortingGroup>();
        group.SetCanvases(std::move(layers), baseOrder);
        object.SetActive(true);
        return group;
    }
    // Lists the orders as the canvases were created, so results compare by position.
    [[nodiscard]] std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const engine::Canvas* canvas : canvases) {
            orders.push_back(canvas->SortingOrder());
        }
        return orders;
    }

    std::vector<engine::Canvas*> canvases;
};

TEST_F(CanvasSortingGroupTest, TheSceneBaseShiftsEveryCanvasAtCreation) {
    const CanvasSortingGroup& group = MakeGroup(100);

    EXPECT_EQ(Orders(), (std::vector{100, 105, 110}));
    EXPECT_EQ(group.SortingOrder(), 100);
}

TEST_F(CanvasSortingGroupTest, ANewBaseShiftsFromTheFirstOrdersAndTheSameBaseDoesNothing) {
    CanvasSortingGroup& group = MakeGroup(100);

    group.SetSortingOrder(200);
    // A marker set behind the group's back. If the repeated base of 200 were applied again, this
    // canvas would go back to 205; the 7 shows that the call did nothing.
    canvases[1]->SetSortingOrder(7);
    group.SetSortingOrder(200);

    EXPECT_EQ(Orders(), (std::vector{200, 7, 210}));
    // The new base is added to the first orders, not to the current ones, so the middle canvas
    // returns to 5 and the earlier shifts and the 7 leave no trace.
    group.SetSortingOrder(0);
    EXPECT_EQ(Orders(), (std::vector{0, 5, 10}));
}

class SettingsButtonTest : public PanelFixture {
protected:
    // The handler is created first because the widget is given a pointer to it before its object
    // is switched on. It has no panels yet; tests that need some add them.
    SettingsButtonTest() {
        handler = &scene->CreateObject("UIHandler").AddComponent<UIHandler>();
        engine::GameObject& object = root->CreateChild("SettingsButton");
        object.SetActive(false);
        engine::RectTransform::Ensure(object).SetSizeDelta({150.0f, 150.0f});
        back = &object.AddComponent<engine::Image>();
        button = &object.AddComponent<engine::Button>();
        widget = &object.AddComponent<Vesk::SettingsButtonWidget>();
        widget->SetParts(button, back, "Icon/Settings", "Icon/Pause");
        widget->SetUiHandler(handler);
        object.SetActive(true);
    }

    UIHandler* handler = nullptr;
    engine::Image* back = nullptr;
    engine::Button* button = nullptr;
    Vesk::SettingsButtonWidget* widget = nullptr;
    engine::UiDriver ui{app};
};

// The settings are laid over the battle, so opening them must not hide the panel already shown.
TEST_F(SettingsButtonTest, AClickOpensTheSettingsOnTopOfTheShownPanel) {
    auto& battle = MakePanel("Battle", false, true, UIPanels::Battle);
    auto& settings = MakePanel("Settings", false, false, UIPanels::Settings);
    handler->SetPanels({&battle, &settings});

    ui.Click("SettingsButton");

    EXPECT_TRUE(settings.IsShown());
    EXPECT_TRUE(battle.IsShown());
}

// SetParts takes the default picture first and the pause picture second. The default is on show
// from the start, with no command given.
TEST_F(SettingsButtonTest, ThePicturesAndTheInteractableStateFollowTheCommands) {
    EXPECT_EQ(back->SpriteId(), "Icon/Settings");
    widget->SetPauseSprite();
    EXPECT_EQ(back->SpriteId(), "Icon/Pause");
    widget->SetDefaultSprite();
    EXPECT_EQ(back->SpriteId(), "Icon/Settings");

    widget->ChangeButtonActiveState(false);
    EXPECT_FALSE(ui.IsInteractable("SettingsButton"));
}

// The handler was never given a panel, so its lookup fails. The click must end in a logged error
// naming the panel and not in a crash.
TEST_F(SettingsButtonTest, WithoutASettingsPanelAClickOnlyLogs) {
    engine::LogCapture log;

    ui.Click("SettingsButton");

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot show panel Settings"));
}

}  // namespace
