/*
 * Checks a scroll view by setting its normalised position, dragging with a simulated pointer and
 * cloning it. The fixture builds a masked viewport whose content is sized by a layout group and a
 * fitter, and the tests follow the content's top edge. The content is 1000 high in a 400-high
 * viewport, so that edge travels 600, from 1160 at position 1 to 1760 at position 0. Canvas y
 * points up while pointer positions have y down.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vec2;

// A 400 x 400 viewport centred on the screen (y 760..1160) scrolling a column of ten 100-high
// rows: content 1000 high, pinned to the viewport's top edge and sized by its layout.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() : view(MakeImage(MakeCanvas(), "Scroll", {400, 400})) {
        view.AddComponent<engine::RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& contentObject = MakeNode(view, "Content", {0, 0});
        content = &RectOf(contentObject);
        // Stretching across the top edge makes a zero width delta mean the full viewport width.
        // With the pivot on the top too, the content grows downward as rows are added.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        contentObject.AddComponent<engine::VerticalLayoutGroup>();
        contentObject.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i) {
            MakeImage(contentObject, "Row" + std::to_string(i), {400, 100});
        }
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    float ContentTop() { return content->CanvasBounds().Max().y; }

    GameObject& view;
    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMovesContentAndReadsBack) {
    // Starts at the top.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 1160);

    // Each pair is a position and the resulting top edge. Positions outside 0 to 1 stop at the
    // nearer end.
    const float cases[][2] = {
        {0.0f, 1160 + 600}, {0.5f, 1160 + 300}, {1.0f, 1160}, {-2.0f, 1160 + 600}, {3.0f, 1160}};
    for (const auto& [position, top] : cases) {
        scroll->SetVerticalNormalizedPosition(position);
        EXPECT_NEAR(ContentTop(), top, 1e-3f) << position;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), std::clamp(position, 0.0f, 1.0f), 1e-5f);
    }
}

TEST_F(ScrollRectTest, ContentThatFitsKeepsItsPlace) {
    // Two rows of 100 remain, less than the viewport's 400, so there is no distance to scroll and
    // the content must stay at the top.
    for (int i = 2; i < 10; ++i) {
        view.FindDescendant("Row" + std::to_string(i))->SetActive(false);
    }
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 1160);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DragScrollsWithinBoundsAndDoesNotClick) {
    int clicks = 0;
    GameObject& row = *view.FindDescendant("Row2");  // under the first press
    row.AddComponent<engine::Button>().OnClick().AddListener([&clicks] { ++clicks; });
    scroll->OnValueChanged().AddListener([](Vec2) {});

    // Drag up by 150 screen pixels: content follows the pointer.
    ui.Drag({540, 1000}, {540, 850}, 3);
    EXPECT_NEAR(ContentTop(), 1160 + 150, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 150.0f / 600.0f, 1e-5f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->IsDragging());

    // Dragging past either end stops at it.
    ui.Drag({540, 1100}, {540, 300}, 2);
    EXPECT_NEAR(ContentTop(), 1160 + 600, 1e-3f);
    // Two drags are needed to get back: the first takes the offset from 600 to 250, and the second
    // would pass 0 and is stopped there.
    ui.Drag({540, 800}, {540, 1150}, 2);
    ui.Drag({540, 800}, {540, 1150}, 2);
    EXPECT_NEAR(ContentTop(), 1160, 1e-3f);

    // A switched-off axis does not move.
    scroll->SetVertical(false);
    ui.Drag({540, 1100}, {540, 900}, 2);
    EXPECT_NEAR(ContentTop(), 1160, 1e-3f);
}

TEST_F(ScrollRectTest, ClonedScrollViewScrollsItsOwnContent) {
    GameObject& copy = runtime().Instantiate(view, view.Parent());
    ScrollRect& copied = *copy.GetComponent<ScrollRect>();
    ASSERT_NE(copied.Content(), nullptr);
    // The copy's content reference must point into the copy's own tree; otherwise scrolling the
    // copy would move the original.
    EXPECT_EQ(&copied.Content()->GetGameObject(), copy.FindDescendant("Content"));
    copied.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 1160);
}

}  // namespace
}  // namespace uitest
