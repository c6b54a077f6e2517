/*
 * Checks how anchors, pivot, anchored position and size delta combine into a rectangle on the
 * canvas and on the screen. A table of cases covers the basic placement rule, and single tests
 * cover resizing parents, moving one corner, scale, screen coordinates and nodes without a canvas.
 * The canvas is 1080 x 1920 with y up, so a node anchored at the centre has its reference point at
 * (540, 960). Expected rectangles are given as x, y, width and height from the lower-left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// One row of the placement table: the inputs in the order the test applies them, and the rectangle
// they must give.
struct PlacementCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Rect expected;  // canvas units, y up, in a 1080 x 1920 canvas
};

class RectPlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, PlacesRectInCanvas) {
    const PlacementCase& c = GetParam();
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& rect = RectOf(MakeNode(canvas, "Node"));
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectRect(rect.CanvasBounds(), c.expected);
}

// The size is the anchor span times the parent's size plus the size delta, and the pivot point
// sits at the pivot's fraction of that span plus the anchored position. For StretchTopBar the
// width is 1080 - 100 = 980 and the height 0 + 80. Its pivot point is the middle of the top edge,
// (540, 1920), which gives x = 540 - 490 = 50 and y = 1920 - 80 = 1840.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacementTest,
    ::testing::Values(
        PlacementCase{"CentredDefault",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {},
                      {100, 100},
                      {490, 910, 100, 100}},
        PlacementCase{"OffsetFromCentre",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {40, -60},
                      {100, 100},
                      {530, 850, 100, 100}},
        PlacementCase{
            "TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {15, -25}, {200, 50}, {15, 1845, 200, 50}},
        PlacementCase{
            "BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {970, 10, 100, 100}},
        PlacementCase{
            "StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 1860}},
        PlacementCase{
            "StretchTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-100, 80}, {50, 1840, 980, 80}},
        PlacementCase{"StretchWithPivotOffset",
                      {0, 0},
                      {1, 0.5f},
                      {0, 0},
                      {10, 10},
                      {0, 0},
                      {10, 10, 1080, 960}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.label; });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, StretchKeepsInnerMarginsWhenParentResizes) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& panel = MakeNode(canvas, "Panel", {400, 300});
    RectTransform& inner = RectOf(MakeNode(panel, "Inner"));
    // The first vector is the offset of the lower-left corner and the second that of the
    // upper-right, so positive and then negative values leave margins inside the panel.
    inner.Stretch({10, 20}, {-30, -40});

    ExpectRect(inner.CanvasBounds(), {340 + 10, 810 + 20, 400 - 40, 300 - 60});
    RectOf(panel).SetSizeDelta({600, 500});
    // The centred panel now starts at ((1080 - 600) / 2, (1920 - 500) / 2) = (240, 710). The
    // margins are unchanged and the inner rectangle takes up the whole growth.
    ExpectRect(inner.CanvasBounds(), {240 + 10, 710 + 20, 600 - 40, 500 - 60});
}

TEST_F(RectTransformTest, MovingOneCornerLeavesTheOther) {
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& rect = RectOf(MakeNode(canvas, "Node", {100, 100}));
    // An off-centre pivot matters here: changing the size alone would move both corners, so the
    // position has to be corrected along with it.
    rect.SetPivot({0.25f, 0.75f});
    const Rect before = rect.CanvasBounds();

    // Offsets are measured from the anchor at (540, 960). The upper-right corner stays at (615,
    // 985), so the node becomes 155 x 95.
    rect.SetOffsetMin({-80, -70});
    Rect after = rect.CanvasBounds();
    EXPECT_NEAR(after.Max().x, before.Max().x, 1e-3f);
    EXPECT_NEAR(after.Max().y, before.Max().y, 1e-3f);
    EXPECT_NEAR(after.x, 540 - 80, 1e-3f);
    EXPECT_NEAR(after.y, 960 - 70, 1e-3f);

    rect.SetOffsetMax({20, 30});
    after = rect.CanvasBounds();
    EXPECT_NEAR(after.x, 540 - 80, 1e-3f);
    ExpectRect(after, {460, 890, 100, 100});
}

TEST_F(RectTransformTest, LocalScaleScalesNodeAndChildrenAboutPivot) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& panel = MakeNode(canvas, "Panel", {200, 200});
    RectTransform& child = RectOf(MakeNode(panel, "Child", {50, 50}));
    child.SetAnchoredPosition({50, 0});
    panel.GetTransform().SetLocalScale(Vec3{2, 0.5f, 1});

    // The panel grows about its centre; the child's offset from it scales too.
    ExpectRect(RectOf(panel).CanvasBounds(), {340, 910, 400, 100});
    // The child's offset of 50 doubles to 100 and its size becomes 50 x 2 by 50 x 0.5. Its
    // lower-left corner is then half that size away from the scaled centre.
    ExpectRect(child.CanvasBounds(), {540 + 100 - 50, 960 - 12.5f, 100, 25});
    // Layout sizes ignore scale.
    EXPECT_EQ(RectOf(panel).Size(), (Vec2{200, 200}));
}

TEST_F(RectTransformTest, ScreenBoundsHaveTopLeftOrigin) {
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& rect = RectOf(MakeNode(canvas, "TopLeft", {200, 50}));
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({15, -25});

    // The node's top is 25 below the canvas's top edge, which is y 25 once the screen's y runs
    // downward. Here one canvas unit is one pixel.
    EXPECT_EQ(rect.ScreenBounds(), (engine::ScreenRect{15, 25, 200, 50}));
    EXPECT_EQ(rect.ScreenCenter(), (Vec2{115, 50}));
    // Local space is relative to the pivot, y up.
    const Vec2 local = rect.ScreenToLocal({115, 50});
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, -25, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForAnchorSpan) {
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& rect = RectOf(MakeNode(canvas, "Bar"));
    rect.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    rect.SetSizeWithCurrentAnchors(0, 300);
    EXPECT_NEAR(rect.Size().x, 300, 1e-3f);
    // The anchors span half the canvas width, 540, so the delta must be negative to bring the
    // total down to 300.
    EXPECT_NEAR(rect.SizeDelta().x, 300 - 540, 1e-3f);
}

TEST_F(RectTransformTest, NodeOffAnyCanvasHasAnEmptyParent) {
    engine::GameObject& loose = scene->CreateObject("Loose");
    RectTransform& rect = RectTransform::Ensure(loose);
    rect.SetSizeDelta({30, 40});
    // With no parent rectangle the anchor span adds nothing, so the size equals the size delta and
    // the rectangle is centred on the origin.
    EXPECT_EQ(rect.Size(), (Vec2{30, 40}));
    EXPECT_EQ(rect.CanvasBounds().Center(), (Vec2{0, 0}));
    // Calling Ensure again must return the existing transform and not add a second one.
    EXPECT_EQ(&RectTransform::Ensure(loose), &rect);
}

}  // namespace
}  // namespace uitest
