// The small interface helpers: colour and visibility setters over groups, the card-pack button,
// the scroll positions that centre a point of a scroll view, and the lights by group.

#include "PanelFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Light.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/CardPackButton.h"
#include "game/UI/Element/GraphicsColorSetter.h"
#include "game/UI/Element/LightView.h"
#include "game/UI/Element/LightsManager.h"
#include "game/UI/Element/ObjectsVisibilitySetter.h"
#include "game/UI/Element/ScrollViewScroller.h"

namespace {

using namespace panel_testing;

constexpr engine::Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Colour kBlue{0.0f, 0.0f, 1.0f, 0.5f};
constexpr engine::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class ToolkitWidgetsTest : public PanelFixture {
protected:
    // Creates one node per colour under the root. The result keeps the order of the colours, so
    // graphics[i] starts out with colour i.
    template <class Graphic>
    std::vector<engine::Ref<Graphic>> Graphics(std::initializer_list<engine::Colour> colours) {
        std::vector<engine::Ref<Graphic>> graphics;
        for (const engine::Colour colour : colours) {
            engine::GameObject& node = root->CreateChild("Graphic");
            engine::RectTransform::Ensure(node);
            auto& graphic = node.AddComponent<Graphic>();
            graphic.SetColour(colour);
            graphics.emplace_back(&graphic);
        }
        return graphics;
    }
    // The setter receives the graphics and no colours, so what it restores must come from the
    // graphics themselves; they are coloured before it is built. Two different starting colours,
    // which also differ in alpha, expose a setter that remembers one colour for the whole group.
    template <class Graphic>
    void ExpectPaintedAndRestored() {
        const std::vector<engine::Ref<Graphic>> graphics = Graphics<Graphic>({kRed, kBlue});
        const Vesk::GraphicsColorSetter<Graphic> setter(graphics);
        setter.SetTargetColor(kGreen);
        EXPECT_EQ(graphics[0]->GetColour(), kGreen);
        EXPECT_EQ(graphics[1]->GetColour(), kGreen);
        setter.SetDefaultColor();
        EXPECT_EQ(graphics[0]->GetColour(), kRed) << "each gets its own colour back";
        EXPECT_EQ(graphics[1]->GetColour(), kBlue);
    }
};

TEST_F(ToolkitWidgetsTest, TheColourSettersPaintAGroupAndGiveEachGraphicItsOwnColourBack) {
    ExpectPaintedAndRestored<engine::Image>();
    ExpectPaintedAndRestored<engine::Text>();
}

TEST_F(ToolkitWidgetsTest, TheVisibilitySetterShowsAndHidesTheGroupSkippingDestroyedObjects) {
    engine::GameObject& first = root->CreateChild("First");
    engine::GameObject& second = root->CreateChild("Second");
    engine::GameObject& gone = root->CreateChild("Gone");
    // The object to be destroyed sits between the other two. A setter that stopped at the dead
    // reference would leave the second object untouched, and the checks below would notice.
    const Vesk::ObjectsVisibilitySetter setter({engine::Ref<engine::GameObject>(&first),
                                                engine::Ref<engine::GameObject>(&gone),
                                                engine::Ref<engine::GameObject>(&second)});
    gone.Destroy();
    app.Step();
    setter.Hide();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    setter.Show();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(ToolkitWidgetsTest, ACardPackButtonReportsItselfWhenTapped) {
    engine::GameObject& node = root->CreateChild("Pack");
    engine::RectTransform::Ensure(node).SetSizeDelta({200.0f, 200.0f});
    node.AddComponent<engine::Image>();
    node.AddComponent<engine::Button>();
    auto& pack = node.AddComponent<Vesk::CardPackButton>();
    app.Step();
    engine::UiDriver ui(app);
    // This click comes before any listener is added. It must do no harm, and it must not be kept
    // for later: the list below holds one entry, from the second click.
    ui.Click("Canvas/Pack");
    std::vector<const Vesk::CardPackButton*> heard;
    pack.ButtonClicked().AddListener(
        engine::ListenerKey(this, 0),
        [&heard](Vesk::CardPackButton& card) { heard.push_back(&card); });
    ui.Click("Canvas/Pack");
    EXPECT_EQ(heard, std::vector<const Vesk::CardPackButton*>{&pack});
    // The listener writes to the local list, while the button lives on in the scene, so the
    // listener is removed before the list goes out of scope.
    pack.ButtonClicked().RemoveListener(engine::ListenerKey(this, 0));
}

// Builds scroll views whose geometry is simple enough to work out the expected positions by hand.
// The content pointer follows the latest view made.
class ScrollerTest : public PanelFixture {
protected:
    // A 400 x 400 viewport over content of the given size, its pivot at the lower left.
    engine::ScrollRect& MakeScroll(engine::Vec2 contentSize, bool vertical = true) {
        engine::GameObject& view = root->CreateChild("View");
        engine::RectTransform::Ensure(view).SetSizeDelta({400.0f, 400.0f});
        engine::GameObject& contentNode = view.CreateChild("Content");
        content = &engine::RectTransform::Ensure(contentNode);
        // With anchors and pivot at the lower left, a focus point counts upwards from the bottom
        // edge of the content, the same direction in which the normalized position grows from 0 to
        // 1.
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        content->SetPivot({0.0f, 0.0f});
        content->SetSizeDelta(contentSize);
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.SetContent(engine::Ref<engine::RectTransform>(content));
        scroll.SetHorizontal(false);
        scroll.SetVertical(vertical);
        return scroll;
    }

    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollerTest, APointOfTallContentIsCentredWithinTheScrollRange) {
    engine::ScrollRect& scroll = MakeScroll({400.0f, 1200.0f});
    // The start of 0.5 is none of the three expected results, so returning the current position
    // unchanged would fail every case.
    scroll.SetNormalizedPosition({0.0f, 0.5f});
    struct Case {
        float focus;
        float position;
    };
    // The content can travel 1200 - 400 = 800, and a centred point lies 200 above the viewport's
    // lower edge. Focus 900 gives (900 - 200) / 800 = 0.875. Focus 100 gives a negative value,
    // held at 0, and 1150 gives 950 / 800, held at 1.
    for (const Case c : {Case{900.0f, 0.875f}, Case{100.0f, 0.0f}, Case{1150.0f, 1.0f}}) {
        SCOPED_TRACE(c.focus);
        EXPECT_FLOAT_EQ(
            Vesk::ScrollViewScroller::CalculateFocusedScrollPosition(scroll, {200.0f, c.focus}).y,
            c.position);
    }
}

TEST_F(ScrollerTest, AChildIsScrolledToTheMiddleOfTheViewport) {
    engine::ScrollRect& scroll = MakeScroll({400.0f, 1200.0f});
    engine::GameObject& child = content->GetGameObject().CreateChild("Child");
    auto& rect = engine::RectTransform::Ensure(child);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // A pivot in the middle makes the anchored position the child's centre. It lies at height 900,
    // so the expected 0.875 is the same as for the point in the previous test.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({100.0f, 100.0f});
    rect.SetAnchoredPosition({200.0f, 900.0f});
    scroll.SetNormalizedPosition({0.0f, 0.0f});
    app.Step();
    Vesk::ScrollViewScroller::VerticalScrollToTarget(scroll, *content, rect);
    // No frame runs after the call, so the scroll has to take effect at once and not as an
    // animation.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.875f, 1e-4f);
}

TEST_F(ScrollerTest, ContentThatFitsOrAnAxisSwitchedOffKeepsTheCurrentPosition) {
    // The first pass has content 300 tall in a viewport of 400, which leaves no distance to scroll
    // and so nothing to divide by. The second has tall content but the vertical axis off; with it
    // on, focus 250 would give (250 - 200) / 800 = 0.0625.
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        engine::ScrollRect& scroll = MakeScroll(
            vertical ? engine::Vec2{400.0f, 300.0f} : engine::Vec2{400.0f, 1200.0f}, vertical);
        const engine::Vec2 before = scroll.NormalizedPosition();
        EXPECT_EQ(
            Vesk::ScrollViewScroller::CalculateFocusedScrollPosition(scroll, {200.0f, 250.0f}),
            before);
    }
}

TEST_F(ToolkitWidgetsTest, TheLightOfAGroupIsItsFirstEntrysAndAMissingGroupIsNamed) {
    // The two lists grow together, so lights[i] is the light behind views[i] and can be compared
    // by address.
    std::vector<engine::Ref<Vesk::LightView>> views;
    std::vector<engine::Light*> lights;
    for (const Vesk::LigtsType type :
         {Vesk::LigtsType::Default, Vesk::LigtsType::Default, Vesk::LigtsType::TowerUi}) {
        engine::GameObject& node = root->CreateChild("Light");
        auto& light = node.AddComponent<engine::Light>();
        auto& view = node.AddComponent<Vesk::LightView>();
        view.SetParts(engine::Ref<engine::Light>(&light), type);
        views.emplace_back(&view);
        lights.push_back(&light);
    }
    auto& manager = root->CreateChild("Lights").AddComponent<Vesk::LightsManager>();
    // The TowerUi view exists in the scene but is left out here. The lookup must go by the list it
    // was given, so asking for that group throws. Two Default entries remain, and the first one
    // wins.
    manager.SetLightViews({views[0], views[1]});
    EXPECT_EQ(&manager.GetLighByType(Vesk::LigtsType::Default), lights[0]);
    EXPECT_THROW((void)manager.GetLighByType(Vesk::LigtsType::TowerUi), std::out_of_range);
    // Setting the list again replaces the old one, and the group that was missing is now found.
    manager.SetLightViews(views);
    EXPECT_EQ(&manager.GetLighByType(Vesk::LigtsType::TowerUi), lights[2]);
}

}  // namespace
