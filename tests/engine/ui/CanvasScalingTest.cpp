/*
 * Checks how a canvas turns screen pixels into its own units and where its nodes end up on the
 * screen. The scale factor comes from the screen size, the reference resolution and the match
 * setting, and the canvas size is the screen size divided by that factor. Canvas rectangles have y
 * growing upwards, while screen rectangles are measured from the top, so the same node has a
 * different y in each.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"

namespace uitest {
namespace {

using engine::Canvas;
using engine::Vec2;

// The reference resolution is not part of a case; the expected scales assume 1080x1920.
struct ScaleCase {
    const char* label;
    int width;
    int height;
    float match;
    float expectedScale;
};

class CanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesReferenceResolutionToScreen) {
    const ScaleCase& c = GetParam();
    runtime().GetScreen().SetSize(c.width, c.height);
    Canvas& canvas = *MakeCanvas().GetComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(c.match);

    EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-4f);
    const Vec2 size = canvas.Size();
    EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.expectedScale, 1e-2f);
    EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.expectedScale, 1e-2f);
}

// Match 0 uses the width ratio and match 1 the height ratio: a 1080x1080 screen gives 1080/1080 =
// 1 or 1080/1920 = 0.5625. The labels become test names, so they must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(ScaleCase{"Reference", 1080, 1920, 0.0f, 1.0f},
                      ScaleCase{"HalfSize", 540, 960, 0.0f, 0.5f},
                      ScaleCase{"SquareMatchWidth", 1080, 1080, 0.0f, 1.0f},
                      ScaleCase{"SquareMatchHeight", 1080, 1080, 1.0f, 0.5625f},
                      // Log-space blend: the geometric mean of 1 and 0.5625.
                      ScaleCase{"SquareMatchHalf", 1080, 1080, 0.5f, 0.75f},
                      ScaleCase{"WideMatchWidth", 2160, 1080, 0.0f, 2.0f}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.label; });

class CanvasScalingTest : public UiFixture {};

TEST_F(CanvasScalingTest, NodesKeepTheirCanvasPlaceWhenTheScreenChanges) {
    engine::GameObject& canvas = MakeCanvas();
    engine::RectTransform& corner = RectOf(MakeNode(canvas, "Corner", {200, 100}));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    // With anchor and pivot in the top-right corner, the node's right edge lies at 1080 - 20 =
    // 1060 and its top at 1920 - 20 = 1900. A size of 200x100 puts its lower left corner at (860,
    // 1800) in canvas units, and its top 20 pixels below the screen's.
    corner.SetAnchoredPosition({-20, -20});

    EXPECT_EQ(corner.ScreenBounds(), (engine::ScreenRect{860, 20, 200, 100}));
    ui.SetScreenSize(540, 960);
    // Half the pixels, same canvas units, still hugging the top-right corner.
    EXPECT_EQ(corner.ScreenBounds(), (engine::ScreenRect{430, 10, 100, 50}));
    ExpectRect(corner.CanvasBounds(), {860, 1800, 200, 100});
}

TEST_F(CanvasScalingTest, ConstantPixelSizeIgnoresTheScreen) {
    Canvas& canvas = *MakeCanvas().GetComponent<Canvas>();
    canvas.SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    canvas.SetConstantScaleFactor(2.0f);
    runtime().GetScreen().SetSize(800, 600);
    // The factor stays as set whatever the screen, so 800x600 pixels become 400x300 units.
    EXPECT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.Size(), (Vec2{400, 300}));
}

TEST_F(CanvasScalingTest, NestedCanvasUsesRootScaleAndItsOwnRect) {
    runtime().GetScreen().SetSize(540, 960);
    engine::GameObject& root = MakeCanvas();
    engine::GameObject& nested = MakeNode(root, "Nested", {400, 200});
    Canvas& inner = nested.AddComponent<Canvas>();
    // A nested canvas does not use its own reference resolution. The scale is the root's 540/1080
    // = 0.5, and the size is that of its own rectangle.
    inner.SetReferenceResolution({100, 100});

    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(&inner.RootCanvas(), root.GetComponent<Canvas>());
    EXPECT_NEAR(inner.ScaleFactor(), 0.5f, 1e-5f);
    EXPECT_EQ(inner.Size(), (Vec2{400, 200}));
    // The node is centred on 1080x1920 units, so its left edge is at 340 and its lower edge at
    // 860; at half scale these become 170 and 430.
    EXPECT_EQ(RectOf(nested).ScreenBounds(), (engine::ScreenRect{170, 430, 200, 100}));
}

TEST_F(CanvasScalingTest, BadScaleSettingsAreRejectedWithAWarning) {
    engine::LogCapture capture;
    Canvas& canvas = *MakeCanvas().GetComponent<Canvas>();
    canvas.SetReferenceResolution({0, 1920});
    canvas.SetConstantScaleFactor(-1.0f);
    EXPECT_EQ(canvas.ReferenceResolution(), Canvas::kDefaultReferenceResolution);
    EXPECT_EQ(canvas.ConstantScaleFactor(), 1.0f);
    // One warning for each refused setter. This is an ASSERT because the next line reads the first
    // entry.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].message,
              "Canvas 'Canvas': reference resolution 0x1920 must be positive; kept 1080x1920");
}

}  // namespace
}  // namespace uitest
