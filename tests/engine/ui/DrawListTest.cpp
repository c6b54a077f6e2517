/*
 * Checks the flat list of graphics that UiDrawList::Build produces from the canvases of a runtime:
 * their order, which ones are left out, and the colour and screen rectangle each item carries. The
 * tests build a small hierarchy with the fixture, change its state and build the list again, so a
 * change shows up only in a list built after it. The last test needs no canvas and checks the fill
 * arithmetic of an Image alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiParticle.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::UiDrawItem;
using engine::UiDrawList;

class DrawListTest : public UiFixture {
protected:
    // Builds a new list on every call, so it reflects the hierarchy as it is at that moment.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const UiDrawItem& item : UiDrawList::Build(runtime())) {
            names.push_back(item.graphic->Name());
        }
        return names;
    }
};

TEST_F(DrawListTest, OrderFollowsSortingOrderThenHierarchy) {
    // Created first but given the higher sorting order, so a list that followed the order of
    // creation would put Popup first.
    GameObject& top = MakeCanvas("Top", 5);
    GameObject& bottom = MakeCanvas("Bottom", 0);
    GameObject& panel = MakeImage(bottom, "Panel");
    MakeImage(panel, "PanelChild");
    MakeImage(bottom, "Sibling");
    MakeImage(top, "Popup");
    // A nested canvas draws after its parent's layer at the same order, or at its own order.
    GameObject& nested = MakeNode(bottom, "Nested");
    nested.AddComponent<engine::Canvas>();
    MakeImage(nested, "InNested");
    GameObject& overlay = MakeNode(bottom, "Overlay");
    auto& overlayCanvas = overlay.AddComponent<engine::Canvas>();
    // Takes the canvas out of its parent's order. With its own value of 9 it draws even after the
    // separate canvas at 5, although it sits below the canvas at 0.
    overlayCanvas.SetOverrideSorting(true);
    overlayCanvas.SetSortingOrder(9);
    MakeImage(overlay, "OnTop");

    EXPECT_EQ(Names(), (std::vector<std::string>{"Panel", "PanelChild", "Sibling", "InNested",
                                                 "Popup", "OnTop"}));
    const std::vector<UiDrawItem> items = UiDrawList::Build(runtime());
    EXPECT_EQ(items.back().sortingOrder, 9);
    // An item's order is its place in the whole list, counted across canvases and not restarted
    // for each one.
    EXPECT_EQ(items.back().order, items.size() - 1);

    // Moving a sibling to the front moves it in the list.
    panel.SetSiblingIndex(1);
    // With Panel at index 1, Sibling has become the first child and is drawn before it.
    EXPECT_EQ(Names().front(), "Sibling");
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Shown");
    MakeImage(canvas, "Inactive").SetActive(false);
    MakeImage(canvas, "Disabled").GetComponent<engine::Image>()->SetEnabled(false);
    MakeImage(canvas, "Transparent").GetComponent<engine::Image>()->SetAlpha(0);
    MakeImage(MakeNode(canvas, "Faded"), "InFadedGroup");
    // The image itself stays opaque; the alpha of 0 on the group above it is what removes it.
    canvas.FindDescendant("Faded")->AddComponent<engine::CanvasGroup>().SetAlpha(0);
    GameObject& viewport = MakeNode(canvas, "Viewport", {100, 100});
    viewport.AddComponent<engine::RectMask>();
    // Moves the image 500 units to the side of a mask only 100 wide, so nothing of it remains
    // inside. ClippedIn stays at the centre and survives.
    RectOf(MakeImage(viewport, "ClippedAway")).SetAnchoredPosition({500, 0});
    MakeImage(viewport, "ClippedIn");
    MakeCanvas("Off").SetActive(false);
    GameObject& scaledOut = MakeNode(canvas, "ScaledOut");
    // The zero scale is inherited, so the image below has no area either.
    scaledOut.GetTransform().SetLocalScale({0, 0, 1});
    MakeImage(scaledOut, "InScaledOut");
    // One zero axis is enough to leave a rectangle without area.
    MakeImage(canvas, "Flattened").GetTransform().SetLocalScale({1, 0, 1});

    EXPECT_EQ(Names(), (std::vector<std::string>{"Shown", "ClippedIn"}));
    // The viewport of 100x100 is centred on a 1080x1920 screen, so its clip starts at (1080 - 100)
    // / 2 = 490 and (1920 - 100) / 2 = 910.
    EXPECT_EQ(UiDrawList::Build(runtime()).back().clip, (engine::ScreenRect{490, 910, 100, 100}));
}

TEST_F(DrawListTest, ItemsCarryFinalColourAndScreenGeometry) {
    runtime().GetScreen().SetSize(540, 960);
    GameObject& canvas = MakeCanvas();
    GameObject& group = MakeNode(canvas, "Group", {1080, 1920});
    auto& outerGroup = group.AddComponent<engine::CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    GameObject& inner = MakeNode(group, "Inner", {1080, 1920});
    // The alphas of nested groups multiply, so graphics in here are drawn with 0.5 * 0.5 = 0.25.
    inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    GameObject& button = MakeImage(inner, "Button", {200, 100});
    auto& image = *button.GetComponent<engine::Image>();
    image.SetColour({1, 0.5f, 0, 0.8f});
    image.SetSpriteId("ui/button");
    button.AddComponent<engine::Button>().SetInteractable(false);
    button.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& label = MakeNode(button, "Label");
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("<color=#FF0000>Go</color>");
    auto& particle = MakeNode(inner, "Sparkle").AddComponent<engine::UiParticle>();
    particle.Play();

    const std::vector<UiDrawItem> items = UiDrawList::Build(runtime());
    // One item each for the button's image, the label and the particle. The two groups have no
    // graphic and add none.
    ASSERT_EQ(items.size(), 3u);
    const UiDrawItem& first = items[0];
    EXPECT_EQ(first.kind, engine::GraphicKind::Image);
    // Half-size screen, double local scale: 200 x 100 pixels around the screen centre.
    EXPECT_EQ(first.rect, (engine::ScreenRect{170, 430, 200, 100}));
    // The canvas scale of 0.5 and the local scale of 2 cancel out, so one unit of the button
    // covers one pixel.
    EXPECT_EQ(first.pixelsPerUnit, (engine::Vec2{1, 1}));
    // Disabled tint (not interactable), then the two groups' alpha.
    const engine::Colour tint = engine::Selectable::kDefaultDisabledTint;
    EXPECT_FLOAT_EQ(first.colour.r, tint.r);
    EXPECT_FLOAT_EQ(first.colour.g, 0.5f * tint.g);
    // The image's own alpha, the tint's and the combined group alpha are multiplied together.
    EXPECT_FLOAT_EQ(first.colour.a, 0.8f * tint.a * 0.25f);
    EXPECT_FLOAT_EQ(first.groupAlpha, 0.25f);
    // The kind tells which class the graphic pointer refers to, and the cast is valid only if it
    // matches.
    EXPECT_EQ(static_cast<const engine::Image*>(first.graphic)->SpriteId(), "ui/button");
    // The image works out the same colour on its own, so the list and a direct query must agree.
    EXPECT_EQ(image.FinalColour(), first.colour);

    const UiDrawItem& second = items[1];
    EXPECT_EQ(second.kind, engine::GraphicKind::Text);
    // The colour tag is parsed into the run, so the first run is red whatever colour the text
    // itself has.
    EXPECT_EQ(static_cast<const engine::Text*>(second.graphic)->Runs().runs.front().colour,
              engine::Colour::Red());
    EXPECT_EQ(items[2].kind, engine::GraphicKind::Particle);
}

TEST_F(DrawListTest, LinearFillShowsPartOfTheRect) {
    engine::Image image;
    const engine::Rect full{10, 20, 200, 100};
    image.SetFillAmount(0.25f);
    // Until a fill method is chosen the amount has no effect and the whole rectangle shows.
    EXPECT_EQ(image.VisiblePart(full), full);
    image.SetFillMethod(engine::FillMethod::Horizontal);
    EXPECT_EQ(image.VisiblePart(full), (engine::Rect{10, 20, 50, 100}));
    image.SetFillOrigin(engine::FillOrigin::Right);
    // A quarter of 200 is 50. Filling from the right keeps the right edge at 210, so the visible
    // part starts at 160.
    EXPECT_EQ(image.VisiblePart(full), (engine::Rect{160, 20, 50, 100}));
    image.SetFillMethod(engine::FillMethod::Vertical);
    EXPECT_EQ(image.VisiblePart(full), (engine::Rect{10, 20, 200, 25}));
    image.SetFillOrigin(engine::FillOrigin::Top);
    // A quarter of 100 is 25. The top edge is at 120 because y grows upwards, so the visible part
    // starts at 95.
    EXPECT_EQ(image.VisiblePart(full), (engine::Rect{10, 95, 200, 25}));

    // Amounts outside 0 to 1 are clamped when they are set, so the getter returns the limit and
    // not the value passed in.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
}

}  // namespace
}  // namespace uitest
