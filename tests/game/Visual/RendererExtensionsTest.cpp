/*
 * Checks the conversion of a sprite's world bounds to a screen rectangle, and the helper that
 * grows a min/max pair to take in a point. The fixture sets up an orthographic camera, and the
 * projection test places a sprite in front of it.
 */
#include "game/Visual/RendererExtensions.h"

#include <gtest/gtest.h>

#include "VisualFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Vec3;
using Vesk::RendererExtensions;

class RendererExtensionsTest : public VisualTesting::VisualFixture {
protected:
    RendererExtensionsTest() {
        // A square screen gives both axes the same scale of 50 pixels per world unit.
        _runtime.GetScreen().SetSize(500, 500);
        engine::GameObject& object = _scene->CreateObject("Camera");
        object.GetTransform().SetPosition(Vec3{0, 0, -10});
        // The camera is not made main here, so a test can first check the result without one.
        _camera = &object.AddComponent<engine::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(5.0f);
    }

    engine::SpriteRenderer& Sprite(Vec3 position) {
        engine::GameObject& object = _scene->CreateObject("Sprite");
        object.GetTransform().SetPosition(position);
        // The uneven scale makes swapped width and height show up.
        object.GetTransform().SetLocalScale(Vec3{2, 1, 1});
        return object.AddComponent<engine::SpriteRenderer>();
    }

    engine::Camera* _camera = nullptr;
};

TEST_F(RendererExtensionsTest, SpansTheProjectedBoundsAroundTheCentresScreenPoint) {
    engine::SpriteRenderer& sprite = Sprite(Vec3{1, 0, 0});
    // Without a main camera there is nothing to project through.
    EXPECT_FALSE(RendererExtensions::GetScreenRect(sprite).has_value());

    _camera->SetMain(true);
    const auto rect = RendererExtensions::GetScreenRect(sprite);
    ASSERT_TRUE(rect.has_value());
    const Vec3 centre = _camera->WorldToScreenPoint(Vec3{1, 0, 0});
    EXPECT_NEAR(rect->x, centre.x, 1e-3f);
    EXPECT_NEAR(rect->y, centre.y, 1e-3f);
    // 10 world units fill 500 pixels: the 2 x 1 sprite spans 100 x 50.
    EXPECT_NEAR(rect->width, 100.0f, 1e-2f);
    EXPECT_NEAR(rect->height, 50.0f, 1e-2f);
}

TEST(RendererExtensionsEncapsulateTest, WidensOnlyTowardThePoint) {
    engine::Vec2 min{0, 0};
    engine::Vec2 max{1, 1};
    // x = 0.5 already lies within [0, 1], so only max.y moves, from 1 to 3.
    RendererExtensions::Encapsulate(min, max, engine::Vec2{0.5f, 3});
    EXPECT_EQ(min.x, 0.0f);
    EXPECT_EQ(min.y, 0.0f);
    EXPECT_EQ(max.x, 1.0f);
    EXPECT_EQ(max.y, 3.0f);
    // This point is below both minimums, which the call lowers in place.
    RendererExtensions::Encapsulate(min, max, engine::Vec2{-2, -1});
    EXPECT_EQ(min.x, -2.0f);
    EXPECT_EQ(min.y, -1.0f);
}

}  // namespace
