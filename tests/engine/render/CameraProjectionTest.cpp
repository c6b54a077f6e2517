/*
 * Checks the camera's conversions between world, viewport, screen and ground. The fixture sets a
 * 540 x 960 portrait screen and a camera at (0, 20, -22) pitched down 45 degrees, so the middle of
 * the view meets the ground at z = -2. Most tests go one way through a conversion and back again,
 * or compare points on either side of that centre. Screen and viewport points carry depth in z,
 * which is what makes the way back to a world point possible.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RenderFixture.h"
#include "engine/render/Camera.h"

namespace {

using engine::Camera;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using render_testing::Near;

// The battle camera: behind the player's side, above the ground, pitched down toward +z.
class CameraProjectionTest : public render_testing::RenderFixture {
protected:
    CameraProjectionTest() {
        runtime().GetScreen().SetSize(540, 960);
        engine::GameObject& object = Create("Main Camera", {0.0f, 20.0f, -22.0f});
        object.GetTransform().SetRotation(Quat::Euler({45.0f, 0.0f, 0.0f}));
        camera = &object.AddComponent<Camera>();
        camera->SetMain(true);
    }

    Camera* camera = nullptr;
};

TEST_F(CameraProjectionTest, GroundPointsSurviveTheTripToTheScreenAndBack) {
    // All points have y = 0, because ScreenToGroundPoint gets only x and y and finds the depth by
    // meeting the ground.
    const Vec3 points[] = {{0, 0, 0}, {-4, 0, -12}, {5, 0, 14}, {3.5f, 0, 2.25f}, {-6, 0, 20}};
    for (const Vec3 point : points) {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        const std::optional<Vec3> ground = camera->ScreenToGroundPoint({screen.x, screen.y});
        ASSERT_TRUE(ground.has_value()) << "point z " << point.z;
        EXPECT_TRUE(Near(*ground, point, 1e-3f));
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), point, 1e-3f));
    }
}

TEST_F(CameraProjectionTest, PlayerSideIsLowOnTheScreenAndEnemySideHigh) {
    // The view's centre hits the ground at z = -2, so z = -12 lies nearer and falls in the lower
    // half, while z = 14 lies beyond and falls in the upper half.
    const Vec3 playerTower = camera->WorldToScreenPoint({0, 0, -12});
    const Vec3 enemyTower = camera->WorldToScreenPoint({0, 0, 14});
    const float height = 960.0f;
    EXPECT_GT(playerTower.y, enemyTower.y) << "screen y grows downward";
    EXPECT_GT(playerTower.y, height / 2);
    EXPECT_LT(enemyTower.y, height / 2);
    EXPECT_GT(enemyTower.y, 0.0f) << "the enemy tower is in view";
    EXPECT_LT(playerTower.y, height) << "the player tower is in view";
    EXPECT_GT(camera->WorldToScreenPoint({3, 0, 0}).x, 270.0f) << "+x is to the right";
}

TEST_F(CameraProjectionTest, ScreenOriginIsTheTopLeftCorner) {
    // The result is dereferenced unchecked, which relies on the top row still looking below the
    // horizon: at a 45 degree pitch, half the vertical field of view must be under 45 degrees.
    const Vec3 topLeft = *camera->ScreenToGroundPoint({0, 0});
    const Vec3 bottomRight = *camera->ScreenToGroundPoint({540, 960});
    EXPECT_LT(topLeft.x, bottomRight.x);
    EXPECT_GT(topLeft.z, bottomRight.z) << "the top of the screen looks farther away";

    const Vec3 centre =
        camera->WorldToViewportPoint(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}));
    // The trip out and back leaves (0.5, 0.5, 10); scaled by the screen that is 0.5 * 540 = 270
    // and 0.5 * 960 = 480, with the depth passed through.
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint(centre), {270, 480, 10}, 1e-3f));
}

TEST_F(CameraProjectionTest, DepthIsTheDistanceAlongTheView) {
    const Vec3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 7.0f;
    const Vec3 viewport = camera->WorldToViewportPoint(ahead);
    EXPECT_TRUE(Near(viewport, {0.5f, 0.5f, 7.0f}, 1e-4f));
    // From the camera this point is 20 up and 18 back, which is about -26.9 along the view
    // direction.
    EXPECT_LT(camera->WorldToViewportPoint({0, 40, -40}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraProjectionTest, RaysAboveTheHorizonMissTheGround) {
    // At a pitch of 20 degrees the top row rises above the horizon if half the vertical field of
    // view is more than 20 degrees, so its ray never meets the ground.
    camera->GetTransform().SetRotation(Quat::Euler({20.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(camera->ScreenToGroundPoint({270, 0}).has_value());
    EXPECT_TRUE(camera->ScreenToGroundPoint({270, 960}).has_value());

    const engine::Ray ray = camera->ScreenPointToRay({270, 480});
    EXPECT_TRUE(Near(ray.direction, camera->GetTransform().Forward(), 1e-4f));
    // Rays begin on the near plane, not at the camera's own position.
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->NearClipPlane(), 1e-4f);
}

TEST_F(CameraProjectionTest, WiderScreensWidenTheViewNotTheHeight) {
    const Vec3 point{4, 0, 6};
    const Vec3 tall = camera->WorldToViewportPoint(point);
    runtime().GetScreen().SetSize(1920, 1080);
    const Vec3 wide = camera->WorldToViewportPoint(point);
    EXPECT_FLOAT_EQ(wide.y, tall.y);
    // The aspect ratio grows from 0.5625 to about 1.78 while the vertical field stays put, so the
    // point's sideways offset shrinks to about 0.32 of what it was.
    EXPECT_LT(wide.x - 0.5f, tall.x - 0.5f);
    const Vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_TRUE(Near(*camera->ScreenToGroundPoint(Vec2{screen.x, screen.y}), point, 1e-3f));
}

TEST_F(CameraProjectionTest, OrthographicViewKeepsSizeWithDepth) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(8.0f);
    for (const Vec3 point : {Vec3{2, 0, -6}, Vec3{-3, 0, 9}}) {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_TRUE(Near(*camera->ScreenToGroundPoint({screen.x, screen.y}), point, 1e-3f));
    }
    EXPECT_FLOAT_EQ(camera->PixelsPerUnitAt(5.0f), camera->PixelsPerUnitAt(50.0f));
    // The orthographic size is half the view's height: 8 means 16 units over 960 pixels, or 60
    // pixels per unit at any depth.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnitAt(1.0f), 960.0f / 16.0f);
}

TEST_F(CameraProjectionTest, MainIsTheEnabledCameraMarkedMain) {
    Camera& other = Create("Overlay").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(runtime()), camera);

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(runtime()), nullptr) << "an unmarked camera is never main";
    other.SetMain(true);
    EXPECT_EQ(Camera::Main(runtime()), &other);

    // Both cameras are now enabled and marked. Re-enabling puts this one behind the other although
    // it was created earlier, and it keeps its mark, so it takes over again when the other is
    // destroyed.
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(runtime()), &other) << "the first enabled wins";
    other.GetGameObject().Destroy();
    app.Step();
    EXPECT_EQ(Camera::Main(runtime()), camera);
}

}  // namespace
