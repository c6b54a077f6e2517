/*
 * Draws small UI scenes on a 120 x 200 screen and checks single pixels of the result. Each test
 * builds a canvas with its nodes, calls Frame() and then reads colours with Pixel(), so a changed
 * property is checked after a further Frame(). Partial fills are reduced to four yes-or-no
 * samples, one for each quarter of the image, and compared with a table of cases. The other tests
 * probe points picked to fall just inside or outside a shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiParticle.h"

namespace present_testing {
namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::GameObject;
using engine::Image;

constexpr engine::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr SDL_Color kGreenPixel{0, 255, 0, 255};

// A 100 x 100 image centred on the 120 x 200 screen spans x 10..110 and y 50..150. The points
// sit in the middle of its quarters.
struct Quarters {
    // Filled() and the case table both fill these by position, clockwise from the top left, so the
    // two must agree on the order.
    bool topLeft;
    bool topRight;
    bool bottomRight;
    bool bottomLeft;
};

class UiPainterTest : public OffscreenFixture {
protected:
    Image& MakeImage(GameObject& parent, engine::Vec2 size = {100.0f, 100.0f}) {
        auto& image = MakeNode(parent, "Image", size).AddComponent<Image>();
        image.SetColour(kGreen);
        return image;
    }

    // The image's centre is (60, 100), and each sample lies 25 pixels from both centre lines and
    // from the nearest outer edges, so a slightly soft fill edge does not reach it. A sample of
    // another colour counts as not filled.
    [[nodiscard]] Quarters Filled() const {
        const auto green = [this](int x, int y) {
            return static_cast<bool>(SameColour(Pixel(x, y), kGreenPixel));
        };
        return {green(35, 75), green(85, 75), green(85, 125), green(35, 125)};
    }
};

struct FillCase {
    std::string name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool clockwise;
    Quarters expected;
};

TEST_F(UiPainterTest, FillsShowOnlyTheirShare) {
    // A quarter pie from the top covers the top right when clockwise and the top left when
    // anticlockwise. Clockwise from the bottom it covers the bottom left. The first case pairs
    // None with an amount of 0.1 to show that the amount is then ignored.
    const std::vector<FillCase> cases{
        {"none", FillMethod::None, FillOrigin::Left, 0.1f, true, {true, true, true, true}},
        {"left half",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.5f,
         true,
         {true, false, false, true}},
        {"right half",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.5f,
         true,
         {false, true, true, false}},
        {"bottom half",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         0.5f,
         true,
         {false, false, true, true}},
        {"top half", FillMethod::Vertical, FillOrigin::Top, 0.5f, true, {true, true, false, false}},
        {"empty",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.0f,
         true,
         {false, false, false, false}},
        {"pie from the top, clockwise",
         FillMethod::Radial360,
         FillOrigin::Top,
         0.25f,
         true,
         {false, true, false, false}},
        {"pie from the top, anticlockwise",
         FillMethod::Radial360,
         FillOrigin::Top,
         0.25f,
         false,
         {true, false, false, false}},
        {"pie from the bottom, clockwise",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         0.25f,
         true,
         {false, false, false, true}},
        {"three quarters from the top",
         FillMethod::Radial360,
         FillOrigin::Top,
         0.75f,
         true,
         {false, true, true, true}},
        {"full pie", FillMethod::Radial360, FillOrigin::Left, 1.0f, true, {true, true, true, true}},
        {"empty pie",
         FillMethod::Radial360,
         FillOrigin::Left,
         0.0f,
         true,
         {false, false, false, false}},
    };
    GameObject& canvas = MakeCanvas();
    Image& image = MakeImage(canvas);
    // One image serves all the cases, so each pass sets all four fill properties; leaving one out
    // would carry over the value of the case before.
    for (const FillCase& test : cases) {
        SCOPED_TRACE(test.name);
        image.SetFillMethod(test.method);
        image.SetFillOrigin(test.origin);
        image.SetFillAmount(test.amount);
        image.SetFillClockwise(test.clockwise);
        Frame();
        const Quarters filled = Filled();
        EXPECT_EQ(filled.topLeft, test.expected.topLeft);
        EXPECT_EQ(filled.topRight, test.expected.topRight);
        EXPECT_EQ(filled.bottomRight, test.expected.bottomRight);
        EXPECT_EQ(filled.bottomLeft, test.expected.bottomLeft);
    }
}

TEST_F(UiPainterTest, UiDrawsOverTheWorldAndCanvasesBySortingOrder) {
    MakeCamera();
    MakeSprite("Box", kRed, {0.0f, 0.0f, 0.0f});
    // The canvas with order 5 is made first, so drawing in creation order would leave green on
    // top. Blue at the centre shows that the sorting order decides.
    GameObject& top = MakeCanvas(5);
    MakeImage(top).SetColour({0.0f, 0.0f, 1.0f, 1.0f});
    GameObject& bottom = MakeCanvas(0);
    MakeImage(bottom);
    Frame();
    EXPECT_TRUE(SameColour(Pixel(60, 100), {0, 0, 255, 255}));
    // Outside the images the world shows.
    EXPECT_TRUE(SameColour(Pixel(60, 100 - 55), kBackgroundPixel));
}

TEST_F(UiPainterTest, SpriteImagesUseTheirShapeAndCanvasGroupsFadeThem) {
    GameObject& canvas = MakeCanvas();
    Image& image = MakeImage(canvas);
    image.SetSpriteId("Framed");
    Frame();
    // A white sprite tinted green, with a black frame a fifth of its side wide.
    EXPECT_TRUE(SameColour(Pixel(60, 100), kGreenPixel));
    // The image starts at x = 10 and the frame is 100 / 5 = 20 pixels wide, so x = 14 falls inside
    // it. Black stays black under the green tint.
    EXPECT_TRUE(SameColour(Pixel(14, 100), {0, 0, 0, 255}));

    canvas.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Frame();
    // At alpha 0.5 each channel lands about halfway between pure green and the background; the
    // tolerance of 3 absorbs rounding.
    EXPECT_TRUE(SameColour(Pixel(60, 100), {25, 179, 76, 255}, 3));

    canvas.GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    Frame();
    EXPECT_TRUE(SameColour(Pixel(60, 100), kBackgroundPixel));
}

TEST_F(UiPainterTest, MasksClipWhatIsBelowThem) {
    GameObject& canvas = MakeCanvas();
    // The 40 x 40 mask spans x 40..80 and y 80..120. The probes at x = 90 and y = 70 are outside
    // it but still within the 100 x 100 image, so only clipping can explain the background there.
    GameObject& viewport = MakeNode(canvas, "Viewport", {40.0f, 40.0f});
    viewport.AddComponent<engine::RectMask>();
    MakeImage(viewport, {100.0f, 100.0f});
    Frame();
    EXPECT_TRUE(SameColour(Pixel(60, 100), kGreenPixel));
    EXPECT_TRUE(SameColour(Pixel(60 + 30, 100), kBackgroundPixel));
    EXPECT_TRUE(SameColour(Pixel(60, 100 - 30), kBackgroundPixel));
}

TEST_F(UiPainterTest, PlayingUiParticlesDrawDots) {
    GameObject& canvas = MakeCanvas();
    auto& particle = MakeNode(canvas, "Burst", {100.0f, 100.0f}).AddComponent<engine::UiParticle>();
    particle.SetColour(kGreen);
    Frame();
    const auto greenPixels = [this] {
        int count = 0;
        for (int y = 50; y < 150; ++y) {
            for (int x = 10; x < 110; ++x) {
                count += SameColour(Pixel(x, y), kGreenPixel, 60) ? 1 : 0;
            }
        }
        return count;
    };
    // The first frame is drawn before Play(), which proves that a particle node shows nothing by
    // itself and that later green comes from the dots.
    EXPECT_EQ(greenPixels(), 0);

    particle.Play();
    Frame();
    EXPECT_GT(greenPixels(), 0);
}

}  // namespace
}  // namespace present_testing
