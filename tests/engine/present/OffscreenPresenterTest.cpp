/*
 * Checks what reaches the screen by drawing small scenes and reading single pixels, from the
 * presenter or from a saved PNG. Tests use the camera to project world points to pixels, then
 * compare the colour there and just outside the shape. Half-transparent colours are compared with
 * a blend over the fixture's background. Where a result is not visible in the picture, such as a
 * failed save or a repeated warning, the captured log is read instead.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/TempFolder.h"

namespace present_testing {
namespace {

using engine::Vec3;

// A PNG read back into ARGB8888 pixels.
class PngImage {
public:
    // A file that cannot be read leaves the surface empty. Callers must check Loaded first, as the
    // other methods use the surface without asking.
    explicit PngImage(const std::filesystem::path& path) {
        engine::SurfaceHandle loaded(IMG_Load(path.string().c_str()));
        if (loaded) {
            // Whatever format the PNG has, the copy has four bytes a pixel, which At relies on.
            _surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
    }

    [[nodiscard]] bool Loaded() const { return _surface != nullptr; }
    [[nodiscard]] int Width() const { return _surface->w; }
    [[nodiscard]] int Height() const { return _surface->h; }
    [[nodiscard]] SDL_Color At(int x, int y) const {
        Uint32 pixel = 0;
        // Rows can be padded, so the row start comes from the pitch and not from width times 4.
        // Copying the bytes avoids reading through a cast pointer.
        SDL_memcpy(&pixel,
                   static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4,
                   sizeof(pixel));
        SDL_Color colour{};
        SDL_GetRGBA(pixel, _surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
        return colour;
    }

private:
    engine::SurfaceHandle _surface;
};

using OffscreenPresenterTest = OffscreenFixture;

TEST_F(OffscreenPresenterTest, PngHasTheSpriteAtItsProjectedCentreAndBackgroundElsewhere) {
    engine::Camera& camera = MakeCamera();
    MakeSprite("Box", kRed, {1.0f, 1.5f, 0.0f});
    Frame();

    testing_support::TempFolder folder;
    ASSERT_TRUE(presenter.SavePng(folder / "frame.png"));
    const PngImage image(folder / "frame.png");
    ASSERT_TRUE(image.Loaded()) << IMG_GetError();
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);

    // The point is off centre by different amounts in x and y, so a mirrored or swapped axis would
    // miss it. The z of the result is the depth that PixelsPerUnitAt takes.
    const Vec3 centre = camera.WorldToScreenPoint({1.0f, 1.5f, 0.0f});
    EXPECT_TRUE(
        SameColour(image.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRedPixel));
    // Half of the 2-unit sprite, in pixels, plus a margin: outside it is background.
    const float half = camera.PixelsPerUnitAt(centre.z);
    EXPECT_TRUE(
        SameColour(image.At(static_cast<int>(centre.x - half - 3.0f), static_cast<int>(centre.y)),
                   kBackgroundPixel));
    EXPECT_TRUE(SameColour(image.At(2, 2), kBackgroundPixel));
    EXPECT_TRUE(SameColour(image.At(kWidth - 3, kHeight - 3), kBackgroundPixel));
}

TEST_F(OffscreenPresenterTest, ATintColoursAllButTheShapesThatKeepTheirOwnColours) {
    engine::Camera& camera = MakeCamera();
    engine::SpriteRenderer& badge = MakeSprite("Badge", {0.0f, 0.0f, 1.0f, 1.0f}, {}, 4.0f);
    Frame();
    const Vec3 centre = camera.WorldToScreenPoint({});
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    // One unit in pixels, a quarter of the 4-unit sprite. The green middle ends 0.8 units from the
    // centre and the sprite at 2, so two pixels further on is tinted ground.
    const int quarter = static_cast<int>(camera.PixelsPerUnitAt(centre.z) * 4.0f * 0.25f);
    EXPECT_TRUE(SameColour(Pixel(x, y), {0, 255, 0, 255})) << "the own-colour middle";
    EXPECT_TRUE(SameColour(Pixel(x + quarter + 2, y), {0, 0, 255, 255})) << "the tinted rest";

    // Another tint paints the rest anew; the tint's alpha fades the whole sprite.
    badge.SetColour({1.0f, 0.0f, 0.0f, 0.5f});
    Frame();
    // Half of the colour plus half of the background (51, 102, 153). Green gives 25.5, 178.5 and
    // 76.5; red gives 153, 51 and 76.5. The tolerance takes up the rounding.
    EXPECT_TRUE(SameColour(Pixel(x, y), {26, 178, 76, 255}));
    EXPECT_TRUE(SameColour(Pixel(x + quarter + 2, y), {153, 51, 76, 255}));
}

TEST_F(OffscreenPresenterTest, ToldWhichFrameToKeepItDrawsThatOneAlone) {
    MakeCamera();
    engine::SpriteRenderer& sprite = MakeSprite("Box", kRed, {0.0f, 0.0f, 0.0f});
    // Frames are counted from 1 as they are presented, so the first two calls below draw nothing.
    presenter.DrawOnlyFrame(3);
    testing_support::TempFolder folder;

    Frame();
    Frame();
    EXPECT_EQ(presenter.FramesDrawn(), 0);
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), {0, 0, 0, 0})) << "nothing drawn yet";
    {
        // The inner scope limits the capture to the save that is meant to fail.
        engine::LogCapture log;
        EXPECT_FALSE(presenter.SavePng(folder / "early.png"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Screenshot: no frame was drawn"));
    }

    // The frame drawn shows the world as it is then.
    sprite.SetColour({0.0f, 1.0f, 0.0f, 1.0f});
    // The third frame, the one to keep. It shows green, the colour set after the skipped frames.
    Frame();
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), {0, 255, 0, 255}));
    Frame();
    // Skipped frames count as presented but not as drawn. The fourth leaves the third frame's
    // picture in place, so it can still be saved.
    EXPECT_EQ(presenter.FramesPresented(), 4);
    EXPECT_EQ(presenter.FramesDrawn(), 1);
    EXPECT_TRUE(presenter.SavePng(folder / "frame.png"));
}

TEST_F(OffscreenPresenterTest, SavingToAMissingFolderFailsWithTheReasonLogged) {
    // Something must have been drawn first, or the save would fail for want of a frame and not
    // because of the folder.
    Frame();
    engine::LogCapture log;
    testing_support::TempFolder folder;
    EXPECT_FALSE(presenter.SavePng(folder / "missing" / "frame.png"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Screenshot: cannot write"));
}

TEST_F(OffscreenPresenterTest, TheScreenTakesTheSurfaceSize) {
    runtime().GetScreen().SetSize(999, 999);
    // The poll alone puts the size back; no frame has to run.
    ASSERT_TRUE(presenter.PollEvents(runtime()));
    EXPECT_EQ(runtime().GetScreen().Width(), kWidth);
    EXPECT_EQ(runtime().GetScreen().Height(), kHeight);
}

TEST_F(OffscreenPresenterTest, HigherSortingOrderDrawsOnTopWhateverTheDepth) {
    MakeCamera();
    // With the camera at z -10 this one is 8 units away and the other 12. It is also created
    // first, so drawing in order of creation would wrongly leave the green one on top.
    engine::SpriteRenderer& near = MakeSprite("Box", kRed, {0.0f, 0.0f, -2.0f});
    engine::SpriteRenderer& far = MakeSprite("Box", {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 2.0f});
    Frame();
    // Same order: the nearer one covers the farther one.
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), kRedPixel));

    far.SetSortingOrder(1);
    Frame();
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), {0, 255, 0, 255}));
    // Marks the reference as used, since only the sprite's presence matters.
    static_cast<void>(near);
}

TEST_F(OffscreenPresenterTest, NothingOfTheWorldWithoutAMainCameraOrBehindIt) {
    MakeSprite("Box", kRed, {0.0f, 0.0f, 0.0f});
    // With no camera at all the frame still clears to the background.
    Frame();
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), kBackgroundPixel));

    // The camera stands past the sprite, looking away from it.
    MakeCamera({0.0f, 0.0f, 5.0f});
    Frame();
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), kBackgroundPixel));
}

TEST_F(OffscreenPresenterTest, TintAlphaAndColourOverridesShowInThePixels) {
    MakeCamera();
    engine::SpriteRenderer& sprite = MakeSprite("Box", kRed, {0.0f, 0.0f, 0.0f});
    // The override replaces the tint and is not multiplied with it: red times blue would be black.
    sprite.SetColourOverride(engine::Renderer::kColourProperty, {0.0f, 0.0f, 1.0f, 1.0f});
    Frame();
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), {0, 0, 255, 255}));

    // The red tint was kept beneath the override and comes back once that is cleared.
    sprite.ClearColourOverrides();
    sprite.SetAlpha(0.5f);
    Frame();
    // Half red over the background.
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), {153, 51, 76, 255}, 3));
}

TEST_F(OffscreenPresenterTest, UnknownSpriteIsAPlainQuadWarnedOnce) {
    MakeCamera();
    MakeSprite("Nope", kRed, {0.0f, 0.0f, 0.0f});
    // Capturing starts after the sprite is made, so the warning has to come from drawing. Two
    // frames show that it is not repeated.
    engine::LogCapture log;
    Frame();
    Frame();
    EXPECT_TRUE(SameColour(Pixel(kWidth / 2, kHeight / 2), kRedPixel));
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown sprite id 'Nope'"));
}

TEST_F(OffscreenPresenterTest, ProjectedSpritesKeepTheirShape) {
    // A disc lying flat in the x-y plane facing the camera: round, with its corners clear.
    engine::Camera& camera = MakeCamera();
    engine::SpriteRenderer& disc = MakeSprite("Disc", kRed, {0.0f, 0.0f, 0.0f}, 4.0f);
    // The disc is now drawn by its own orientation, through the projection, and not turned towards
    // the camera.
    disc.SetBillboard(false);
    Frame();
    const Vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const float radius = 2.0f * camera.PixelsPerUnitAt(centre.z);
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    EXPECT_TRUE(SameColour(Pixel(x, y), kRedPixel));
    EXPECT_TRUE(SameColour(Pixel(x + static_cast<int>(radius * 0.6f), y), kRedPixel));
    // The box corner lies outside the circle.
    const int corner = static_cast<int>(radius * 0.85f);
    // 0.85 of the radius along both axes is 1.2 radii from the centre: outside the disc, yet
    // inside its square. A disc drawn as a plain quad would be red here.
    EXPECT_TRUE(SameColour(Pixel(x + corner, y - corner), kBackgroundPixel));
}

TEST_F(OffscreenPresenterTest, LinesAreDrawnWithTheirWidth) {
    engine::Camera& camera = MakeCamera();
    engine::GameObject& object = scene->CreateObject("Line");
    auto& line = object.AddComponent<engine::LineRenderer>(kRed, 1.0f);
    line.SetPositions({{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    Frame();
    const Vec3 middle = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    // The line is 1 unit wide, so it reaches half a unit above and below its middle. The checks at
    // 0.6 and 1.5 times that stay clear of the edge pixels.
    const float halfWidth = 0.5f * camera.PixelsPerUnitAt(middle.z);
    const int x = static_cast<int>(middle.x);
    const int y = static_cast<int>(middle.y);
    EXPECT_TRUE(SameColour(Pixel(x, y), kRedPixel));
    EXPECT_TRUE(SameColour(Pixel(x, y - static_cast<int>(halfWidth * 0.6f)), kRedPixel));
    EXPECT_TRUE(SameColour(Pixel(x, y - static_cast<int>(halfWidth * 1.5f) - 1), kBackgroundPixel));
}

TEST_F(OffscreenPresenterTest, TrailsFollowTheirObjectAndParticlesShowWhilePlaying) {
    engine::Camera& camera = MakeCamera();
    engine::GameObject& mover = scene->CreateObject("Mover");
    mover.GetTransform().SetPosition({-2.0f, 2.0f, 0.0f});
    auto& trail = mover.AddComponent<engine::TrailRenderer>();
    trail.SetColour(kRed);
    trail.SetWidth(0.5f);
    // Long enough for the oldest part of the trail to be still there when the pixels are read.
    trail.SetLifetime(10.0f);
    engine::GameObject& burst = scene->CreateObject("Burst");
    burst.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.SetColour({0.0f, 1.0f, 0.0f, 1.0f});
    particles.SetStartSize(0.5f);
    // It started playing as it was added; stopped and cleared, it shows nothing.
    particles.Stop(engine::ParticleStopBehaviour::StopEmittingAndClear);

    // One frame at each of x -2, -1, 0, 1 and 2, so the trail gets a point at every stop.
    for (int step = 0; step <= 4; ++step) {
        mover.GetTransform().SetPosition({-2.0f + static_cast<float>(step), 2.0f, 0.0f});
        Frame();
    }
    // The trail runs from where the object started to where it is now.
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        const Vec3 onTrail = camera.WorldToScreenPoint({x, 2.0f, 0.0f});
        EXPECT_TRUE(
            SameColour(Pixel(static_cast<int>(onTrail.x), static_cast<int>(onTrail.y)), kRedPixel))
            << x;
    }

    const Vec3 centre = camera.WorldToScreenPoint({0.0f, -2.0f, 0.0f});
    // Counts clearly green pixels in a 40 by 40 square. The background has green 102 and the trail
    // is red, so neither is counted, while slightly faded particles still are.
    const auto greenNearCentre = [&] {
        int count = 0;
        for (int y = static_cast<int>(centre.y) - 20; y < static_cast<int>(centre.y) + 20; ++y) {
            for (int x = static_cast<int>(centre.x) - 20; x < static_cast<int>(centre.x) + 20;
                 ++x) {
                count += Pixel(x, y).g > 150 && Pixel(x, y).r < 100 ? 1 : 0;
            }
        }
        return count;
    };
    // Zero before playing shows that whatever is counted later comes from the particles.
    EXPECT_EQ(greenNearCentre(), 0);
    particles.Play();
    // Playing alone draws nothing; a frame has to emit the particles and present them.
    Frame();
    EXPECT_GT(greenNearCentre(), 0);
}

}  // namespace
}  // namespace present_testing
