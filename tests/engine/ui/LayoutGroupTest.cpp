/*
 * Checks how horizontal and vertical layout groups place and size their children, alone, nested
 * and together with a content size fitter. A test adds a group to the shared row node, gives it
 * children of known sizes and compares their canvas rectangles with worked-out ones. Most geometry
 * is read after a forced rebuild, while the last two tests step the application instead, to show
 * that a frame lays out by itself. Canvas y points up, so positions counted from the top are
 * subtracted from the row's height of 400.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

using engine::Alignment;
using engine::GameObject;
using engine::Padding;
using engine::Rect;
using engine::Vec2;

// A 600 x 400 row at the canvas's lower-left corner, so canvas and row coordinates agree.
class LayoutGroupTest : public UiFixture {
protected:
    LayoutGroupTest() : row(MakeNode(MakeCanvas(), "Row", {600, 400})) {
        RectOf(row).SetAnchors({0, 0}, {0, 0});
        RectOf(row).SetPivot({0, 0});
    }

    std::vector<GameObject*> AddChildren(const std::vector<Vec2>& sizes) {
        std::vector<GameObject*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(&MakeNode(row, "Child" + std::to_string(i), sizes[i]));
        }
        return children;
    }

    Rect BoundsOf(GameObject& child) {
        // Rebuilding on each call means that a setter called between two readings takes effect,
        // and also that layout runs again for the next child. Expected values therefore have to be
        // stable under repeated passes.
        engine::LayoutRebuilder::ForceRebuildLayout(RectOf(row));
        return RectOf(child).CanvasBounds();
    }

    GameObject& row;
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenWithPaddingAndSpacing) {
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetPadding(Padding{10, 20, 30, 40});
    group.SetSpacing(5);
    const auto children = AddChildren({{100, 50}, {80, 60}, {40, 200}});

    // Upper-left: left to right from the left margin, tops on the top margin (y up: 400 - 30).
    ExpectRect(BoundsOf(*children[0]), {10, 370 - 50, 100, 50});
    // Each x is the previous child's right edge plus the spacing: 10 + 100 + 5 = 115, then 115 +
    // 80 + 5 = 200.
    ExpectRect(BoundsOf(*children[1]), {115, 370 - 60, 80, 60});
    ExpectRect(BoundsOf(*children[2]), {200, 370 - 200, 40, 200});
    // Axis 0 is the width, which sums the children, and axis 1 is the height, which takes the
    // tallest child. Both include the padding, given in the order left, right, top, bottom.
    EXPECT_EQ(group.PreferredSize(0), 10 + 100 + 5 + 80 + 5 + 40 + 20);
    EXPECT_EQ(group.PreferredSize(1), 30 + 200 + 40);
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockAndEachChildAcrossTheLine) {
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(Alignment::MiddleCenter);
    const auto children = AddChildren({{100, 50}, {100, 100}});

    // The 210-wide block is centred in 600; each child is centred vertically on its own.
    ExpectRect(BoundsOf(*children[0]), {195, 175, 100, 50});
    ExpectRect(BoundsOf(*children[1]), {305, 150, 100, 100});

    group.SetChildAlignment(Alignment::LowerRight);
    // The block's right edge now touches the row's, so it starts at 600 - 210 = 390, and both
    // children rest on the bottom edge whatever their height.
    ExpectRect(BoundsOf(*children[0]), {390, 0, 100, 50});
    ExpectRect(BoundsOf(*children[1]), {500, 0, 100, 100});
}

TEST_F(LayoutGroupTest, ControlledAndExpandedChildrenShareTheRow) {
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetPadding(Padding{10, 10, 10, 10});
    group.SetSpacing(20);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(true);
    const auto children = AddChildren({{100, 50}, {200, 50}});

    // 580 of inner width minus 20 spacing minus 300 preferred leaves 260: 130 more each.
    ExpectRect(BoundsOf(*children[0]), {10, 10, 230, 380});
    ExpectRect(BoundsOf(*children[1]), {260, 10, 330, 380});
}

TEST_F(LayoutGroupTest, ControlledChildrenShrinkWhenTheRowIsTooShort) {
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetChildControlWidth(true);
    const auto children = AddChildren({{400, 50}, {800, 50}});

    // 600 of 1200 preferred: each child gets half its preferred width.
    ExpectRect(BoundsOf(*children[0]), {0, 350, 200, 50});
    ExpectRect(BoundsOf(*children[1]), {200, 350, 400, 50});
}

TEST_F(LayoutGroupTest, VerticalStacksDownwardAndSkipsInactiveChildren) {
    auto& group = row.AddComponent<engine::VerticalLayoutGroup>();
    group.SetPadding(Padding{5, 0, 10, 0});
    group.SetSpacing(8);
    const auto children = AddChildren({{100, 50}, {100, 70}, {100, 30}});
    // The middle child must take neither its 70 of height nor a second spacing, so exactly one gap
    // of 8 remains between the other two.
    children[1]->SetActive(false);

    ExpectRect(BoundsOf(*children[0]), {5, 400 - 10 - 50, 100, 50});
    ExpectRect(BoundsOf(*children[2]), {5, 400 - 10 - 50 - 8 - 30, 100, 30});
    EXPECT_EQ(group.PreferredSize(1), 10 + 50 + 8 + 30);
}

TEST_F(LayoutGroupTest, ChildPivotDoesNotMoveItsSlot) {
    row.AddComponent<engine::HorizontalLayoutGroup>();
    const auto children = AddChildren({{100, 50}});
    // With the pivot on its right edge, the child would land 100 too far left if the layout set
    // the pivot point instead of the rectangle.
    RectOf(*children[0]).SetPivot({1, 0});
    ExpectRect(BoundsOf(*children[0]), {0, 350, 100, 50});
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesThePreferredSizeOfNestedGroups) {
    auto& outer = row.AddComponent<engine::VerticalLayoutGroup>();
    outer.SetSpacing(10);
    GameObject& inner = MakeNode(row, "Inner", {1, 1});
    auto& innerGroup = inner.AddComponent<engine::HorizontalLayoutGroup>();
    innerGroup.SetSpacing(4);
    auto& innerFitter = inner.AddComponent<engine::ContentSizeFitter>();
    innerFitter.SetHorizontalFit(engine::FitMode::PreferredSize);
    innerFitter.SetVerticalFit(engine::FitMode::PreferredSize);
    MakeNode(inner, "A", {30, 20});
    MakeNode(inner, "B", {50, 40});
    GameObject& after = MakeNode(row, "After", {10, 10});
    auto& rowFitter = row.AddComponent<engine::ContentSizeFitter>();
    rowFitter.SetVerticalFit(engine::FitMode::PreferredSize);

    // One pass must settle both levels: the outer group can only stack correctly once the inner
    // node has grown from 1 x 1 to its fitted size.
    engine::LayoutRebuilder::ForceRebuildLayout(RectOf(row));
    // The inner width is 30 + 4 + 50 = 84 and its height that of the taller child. The row has no
    // horizontal fit, so its width stays 600.
    EXPECT_EQ(RectOf(inner).Size(), (Vec2{84, 40}));
    EXPECT_EQ(RectOf(row).Size(), (Vec2{600, 40 + 10 + 10}));
    ExpectRect(RectOf(after).CanvasBounds(), {0, 0, 10, 10});
}

TEST_F(LayoutGroupTest, LayoutRunsOncePerFrameWithoutBeingAsked) {
    row.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(10);
    const auto children = AddChildren({{100, 50}, {100, 50}});
    app.Step();
    // The bounds are read directly, since BoundsOf would force a rebuild and hide a frame that did
    // no layout.
    ExpectRect(RectOf(*children[1]).CanvasBounds(), {110, 350, 100, 50});
}

TEST_F(LayoutGroupTest, TheFramesLayoutFollowsEveryChangeOfTheTree) {
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetSpacing(10);
    const auto children = AddChildren({{100, 50}, {100, 50}});
    app.Step();

    GameObject& added = MakeNode(row, "Added", {100, 50});
    app.Step();
    // Two earlier children, each 100 wide with a gap of 10 after it, put the new one at 220.
    ExpectRect(RectOf(added).CanvasBounds(), {220, 350, 100, 50});

    children[0]->SetActive(false);
    app.Step();
    ExpectRect(RectOf(*children[1]).CanvasBounds(), {0, 350, 100, 50});

    // A group in a new nested node takes part from the next frame on.
    GameObject& inner = MakeNode(row, "Inner", {1, 1});
    inner.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(5);
    GameObject& innerChild = MakeNode(inner, "A", {30, 20});
    MakeNode(inner, "B", {30, 20});
    app.Step();
    const Vec2 placed = RectOf(innerChild).AnchoredPosition();
    // The position is disturbed on purpose: it can only return to the stored value if the nested
    // group is laid out again in the next frame.
    RectOf(innerChild).SetAnchoredPosition({999, 999});
    app.Step();
    EXPECT_EQ(RectOf(innerChild).AnchoredPosition(), placed);

    // A group destroyed between frames is never reached again.
    app.GetRuntime().Destroy(group);
    app.Step();
    // A step has already run since the group was destroyed. If the group still took part, the next
    // step would overwrite this position.
    RectOf(added).SetAnchoredPosition({7, 7});
    app.Step();
    EXPECT_EQ(RectOf(added).AnchoredPosition(), (Vec2{7, 7}));
}

}  // namespace
}  // namespace uitest
