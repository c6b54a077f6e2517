/*
 * Paints sprite shapes into SDL surfaces and checks single pixels, then checks the distance
 * function on its own. Sizes, offsets, thicknesses and outline widths are fractions of the
 * sprite's side, with the origin at its middle, so each expected pixel is worked out from the side
 * length. Paint goes through the fixture's rasteriser without a tint, and At reads the result; the
 * tint test calls the rasteriser directly. In the distance tests y points up.
 */
#include "engine/present/ShapeRasteriser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/present/ShapeDistance.h"

namespace {

using engine::Colour;
using engine::ShapeKind;
using engine::SpriteDefinition;
using engine::SpriteShape;
using engine::Vec2;

// With 64 pixels a quarter of the side is 16 and an eighth is 8, which puts many of the edges
// below on whole pixels.
constexpr int kSide = 64;

struct Rgba {
    int r, g, b, a;
};

// Expects four bytes per pixel, in memory order red, green, blue, alpha. Rows are stepped by pitch
// because SDL may pad them. The position is not checked, so it must lie inside the surface.
Rgba At(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

SpriteShape Shape(ShapeKind kind, Colour fill = Colour::White()) {
    SpriteShape shape;
    shape.kind = kind;
    shape.fill = fill;
    return shape;
}

class ShapeRasteriserTest : public ::testing::Test {
protected:
    engine::SurfaceHandle Paint(std::vector<SpriteShape> shapes, int width = kSide,
                                int height = kSide) {
        engine::SurfaceHandle surface =
            rasteriser.Rasterise(SpriteDefinition{std::move(shapes)}, width, height);
        // ASSERT macros only work in functions returning void, so a null surface is recorded as a
        // failure here and still returned.
        EXPECT_NE(surface, nullptr);
        return surface;
    }

    // The rasteriser is constructed from fonts, and members are built in the order of declaration,
    // so fonts must stay first.
    engine::FontLibrary fonts;
    engine::ShapeRasteriser rasteriser{fonts};
};

TEST_F(ShapeRasteriserTest, EveryShapeCoversItsMiddleAndLeavesTheCornersClear) {
    struct Case {
        ShapeKind kind;
        bool cornersClear;
    };
    const std::vector<Case> cases{
        {ShapeKind::Circle, true},   {ShapeKind::Rect, false},   {ShapeKind::RoundedRect, true},
        {ShapeKind::Diamond, true},  {ShapeKind::Capsule, true}, {ShapeKind::Star, true},
        {ShapeKind::Triangle, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        const auto surface = Paint({Shape(test.kind, {1.0f, 0.0f, 0.0f, 1.0f})});
        const Rgba middle = At(*surface, kSide / 2, kSide / 2 + 4);
        EXPECT_EQ(middle.a, 255);
        EXPECT_EQ(middle.r, 255);
        EXPECT_EQ(middle.g, 0);
        // Comparing the two booleans tests both ways: a false entry demands that the corner is
        // painted, as for Rect, and does not merely skip the check.
        EXPECT_EQ(At(*surface, 1, 1).a == 0, test.cornersClear);
    }
}

TEST_F(ShapeRasteriserTest, ATintMultipliesEveryShapeButThoseKeepingTheirOwnColours) {
    SpriteShape body = Shape(ShapeKind::Rect, {1.0f, 0.5f, 1.0f, 1.0f});
    body.outline = Colour::White();
    body.outlineWidth = 0.1f;
    SpriteShape steel = Shape(ShapeKind::Rect, {0.8f, 0.8f, 0.8f, 1.0f});
    steel.size = {0.3f, 0.3f};
    steel.offset = {-0.25f, 0.0f};
    steel.ownColour = true;
    // Painted over the steel, a tinted shape still hides it.
    SpriteShape patch = Shape(ShapeKind::Rect, Colour::White());
    patch.size = {0.1f, 0.1f};
    patch.offset = {-0.25f, 0.0f};

    const auto surface = rasteriser.Rasterise(SpriteDefinition{{body, steel, patch}}, kSide, kSide,
                                              Colour{0.0f, 0.5f, 1.0f, 0.25f});
    ASSERT_NE(surface, nullptr);
    // Pixel (48, 32) shows the body's plain fill: it is right of the steel and well inside the
    // outline.
    const Rgba fill = At(*surface, kSide * 3 / 4, kSide / 2);
    EXPECT_EQ(fill.r, 0);
    // Fill green 0.5 times tint green 0.5 is 0.25, and 0.25 * 255 = 63.75 rounds to 64.
    EXPECT_EQ(fill.g, 64);
    EXPECT_EQ(fill.b, 255);
    EXPECT_EQ(fill.a, 255) << "the tint's alpha is not painted in";
    // An outline of 0.1 is 6.4 pixels wide, so column 1 lies in it. Its white takes the tint as
    // well: 0.5 * 255 gives 128.
    const Rgba outline = At(*surface, 1, kSide / 2);
    EXPECT_EQ(outline.r, 0);
    EXPECT_EQ(outline.g, 128);
    // The steel is 19.2 pixels wide and high around (16, 32), reaching down to about row 41, while
    // the patch ends near row 35. Row 40 therefore shows bare steel and row 32 shows the patch.
    const Rgba steelPixel = At(*surface, kSide / 4, kSide / 2 + 8);
    // 0.8 * 255 = 204, the steel's own colour. With the tint applied, red would be 0.
    EXPECT_EQ(steelPixel.r, 204);
    EXPECT_EQ(steelPixel.b, 204);
    const Rgba patchPixel = At(*surface, kSide / 4, kSide / 2);
    EXPECT_EQ(patchPixel.r, 0);
    EXPECT_EQ(patchPixel.g, 128);
}

TEST_F(ShapeRasteriserTest, RingsAreHollowAndEdgesAreSoft) {
    SpriteShape ring = Shape(ShapeKind::Ring);
    ring.thickness = 0.25f;
    const auto surface = Paint({ring});
    // The band is 16 pixels thick and the centre is 32 pixels from the rim, so the middle stays
    // empty.
    EXPECT_EQ(At(*surface, kSide / 2, kSide / 2).a, 0);
    // In the band, a few pixels in from the left edge.
    EXPECT_EQ(At(*surface, 4, kSide / 2).a, 255);

    // A circle's rim has pixels that are neither empty nor full.
    const auto circle = Paint({Shape(ShapeKind::Circle)});
    bool partial = false;
    // Walks the middle row from the left edge to the centre, crossing the rim once. One partly
    // covered pixel is enough.
    for (int x = 0; x < kSide / 2; ++x) {
        const int alpha = At(*circle, x, kSide / 2).a;
        partial = partial || (alpha > 0 && alpha < 255);
    }
    EXPECT_TRUE(partial);
}

TEST_F(ShapeRasteriserTest, OutlinesLieInsideTheEdgeAndLayersPaintOnTop) {
    SpriteShape framed = Shape(ShapeKind::Rect, {1.0f, 0.0f, 0.0f, 1.0f});
    framed.outline = Colour::Black();
    framed.outlineWidth = 0.125f;
    SpriteShape dot = Shape(ShapeKind::Circle, {0.0f, 0.0f, 1.0f, 1.0f});
    dot.size = {0.25f, 0.25f};
    dot.offset = {0.25f, 0.0f};
    const auto surface = Paint({framed, dot});
    // The outline takes the outer 8 pixels, so column 3 is in it and column 20 is past it. Full
    // alpha at column 3 shows that the outline is opaque there.
    const Rgba edge = At(*surface, 3, kSide / 2);
    EXPECT_EQ(edge.a, 255);
    EXPECT_EQ(edge.r, 0);
    const Rgba inside = At(*surface, 20, kSide / 2);
    EXPECT_EQ(inside.r, 255);
    // The layer sits a quarter to the right of the middle.
    const Rgba layer = At(*surface, kSide * 3 / 4, kSide / 2);
    EXPECT_EQ(layer.b, 255);
    EXPECT_EQ(layer.r, 0);
}

TEST_F(ShapeRasteriserTest, TranslucentLayersBlendOverWhatIsBelow) {
    const auto surface = Paint({Shape(ShapeKind::Rect, {1.0f, 0.0f, 0.0f, 1.0f}),
                                Shape(ShapeKind::Rect, {0.0f, 0.0f, 1.0f, 0.5f})});
    const Rgba middle = At(*surface, kSide / 2, kSide / 2);
    EXPECT_EQ(middle.a, 255);
    // Half of the blue over opaque red leaves 127.5 of each, so a tolerance of 1 accepts rounding
    // either way. Alpha stays full because the lower layer is opaque.
    EXPECT_NEAR(middle.r, 128, 1);
    EXPECT_NEAR(middle.b, 128, 1);
}

TEST_F(ShapeRasteriserTest, GlyphsAreDrawnWithTheFontInTheirFill) {
    SpriteShape glyph = Shape(ShapeKind::Glyph, {0.0f, 1.0f, 0.0f, 1.0f});
    glyph.text = "W";
    glyph.size = {0.8f, 0.8f};
    const auto surface = Paint({glyph});
    int ink = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgba pixel = At(*surface, x, y);
            // Only fully covered pixels are counted and checked for colour, which leaves out the
            // soft edges of the letter.
            if (pixel.a == 255) {
                ++ink;
                EXPECT_EQ(pixel.g, 255);
            }
        }
    }
    EXPECT_GT(ink, 50);
    EXPECT_EQ(At(*surface, 0, 0).a, 0);
}

TEST_F(ShapeRasteriserTest, SidesAreClampedToTheLargestTexture) {
    // The width is cut down to the limit and the height of 0 is raised to 1, so the surface is
    // never empty.
    const auto surface = Paint({Shape(ShapeKind::Rect)}, 5000, 0);
    EXPECT_EQ(surface->w, engine::ShapeRasteriser::kLargestSide);
    EXPECT_EQ(surface->h, 1);
}

TEST_F(ShapeRasteriserTest, CapsulesRoundTheirShorterSides) {
    SpriteShape capsule = Shape(ShapeKind::Capsule);
    capsule.size = {1.0f, 0.5f};
    const auto surface = Paint({capsule});
    // Rows 16..48 hold it: the long sides are straight, the ends round.
    EXPECT_EQ(At(*surface, kSide / 2, 17).a, 255);
    EXPECT_EQ(At(*surface, 1, kSide / 2).a, 255);
    // The capsule's ends are half circles of radius 16, the left one centred on (16, 32). Pixel
    // (1, 17) is about 20 away from that, so it is clear although it lies within the capsule's
    // bounding box.
    EXPECT_EQ(At(*surface, 1, 17).a, 0);
    EXPECT_EQ(At(*surface, kSide / 2, 10).a, 0);
}

TEST(ShapeDistanceTest, SignAndDistanceFollowTheShapeWithItsOffsetAndRotation) {
    SpriteShape rect = Shape(ShapeKind::Rect);
    // Distances are negative inside and positive outside. The middle of a unit square is half a
    // side from its nearest edge.
    EXPECT_FLOAT_EQ(engine::ShapeDistance(rect, {0.0f, 0.0f}), -0.5f);
    EXPECT_FLOAT_EQ(engine::ShapeDistance(rect, {1.0f, 0.0f}), 0.5f);
    // Past a corner the distance is the straight line to it: 0.3 across and 0.4 up give 0.5.
    EXPECT_NEAR(engine::ShapeDistance(rect, {0.8f, 0.9f}), 0.5f, 1e-5f);

    SpriteShape bar = Shape(ShapeKind::Rect);
    bar.size = {0.8f, 0.2f};
    EXPECT_LT(engine::ShapeDistance(bar, {0.3f, 0.0f}), 0.0f);
    // Rotation is in degrees. The upright bar reaches only 0.1 to each side but 0.4 up and down,
    // so the two points swap between inside and outside.
    bar.rotation = 90.0f;
    EXPECT_GT(engine::ShapeDistance(bar, {0.3f, 0.0f}), 0.0f);
    EXPECT_LT(engine::ShapeDistance(bar, {0.0f, 0.3f}), 0.0f);
    bar.offset = {0.3f, 0.0f};
    // The offset is not turned with the bar: its centre moves to (0.3, 0), and the point is 0.3
    // above that, within the half length of 0.4.
    EXPECT_LT(engine::ShapeDistance(bar, {0.3f, 0.3f}), 0.0f);

    SpriteShape circle = Shape(ShapeKind::Circle);
    EXPECT_NEAR(engine::ShapeDistance(circle, {0.5f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::ShapeDistance(circle, {0.0f, 0.6f}), 0.1f, 1e-5f);

    // The triangle's apex is at the top: the top corners are outside, the bottom ones on it.
    SpriteShape triangle = Shape(ShapeKind::Triangle);
    EXPECT_GT(engine::ShapeDistance(triangle, {-0.45f, 0.45f}), 0.0f);
    EXPECT_LT(engine::ShapeDistance(triangle, {-0.3f, -0.45f}), 0.0f);

    SpriteShape star = Shape(ShapeKind::Star);
    // The star has a point at the top and a notch at the bottom, so the same distance up and down
    // gives opposite signs.
    EXPECT_LT(engine::ShapeDistance(star, {0.0f, 0.45f}), 0.0f);
    EXPECT_GT(engine::ShapeDistance(star, {0.0f, -0.45f}), 0.0f);

    // A glyph counts as far outside even at its middle, because its form comes from the font and
    // not from a distance.
    EXPECT_GT(engine::ShapeDistance(Shape(ShapeKind::Glyph), {0.0f, 0.0f}), 1.0f);
}

}  // namespace
