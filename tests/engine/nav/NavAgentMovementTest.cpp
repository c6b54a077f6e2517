/*
 * Tests how navigation agents move over time: arrival, speed, acceleration, turning, stopping,
 * warping and the limits of a walkable surface. A test adds agents through the shared fixture,
 * gives them a destination, steps the app and compares position and velocity. The expected
 * distances rest on 32 frames making one unscaled second.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"

namespace {

using engine::Vec3;

class NavAgentMovementTest : public NavFixture {};

TEST_F(NavAgentMovementTest, ReachesTheDestinationAndStops) {
    struct Case {
        float stoppingDistance;
        float stopX;
    };
    for (const Case c : {Case{0.0f, 10.0f}, Case{1.5f, 8.5f}}) {
        engine::NavAgent& agent = AddAgent({0, 0.25f, 0});
        agent.speed = 4.0f;
        agent.stoppingDistance = c.stoppingDistance;
        ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
        EXPECT_TRUE(agent.HasPath());

        // One step gets the agent moving first; otherwise the wait for zero velocity could end
        // before it has started. Full speed is reached in this first frame, as no acceleration was
        // set.
        app.Step();
        EXPECT_FLOAT_EQ(agent.Velocity().x, 4.0f);
        ASSERT_TRUE(app.RunUntil([&] { return agent.Velocity() == Vec3{}; }, 5.0));
        // The agent stays at height 0.25 while the destination is at 0, so this holds for a
        // stopping distance of zero only if height is left out of the distance.
        EXPECT_LE(agent.RemainingDistance(), c.stoppingDistance + 1e-3f);
        // The agent halts short of the target by the stopping distance: 10 - 1.5 = 8.5.
        EXPECT_NEAR(PositionOf(agent).x, c.stopX, 1e-3f);
        EXPECT_FLOAT_EQ(PositionOf(agent).y, 0.25f) << "height is left alone";

        const Vec3 stopped = PositionOf(agent);
        app.Step(10);
        EXPECT_EQ(PositionOf(agent), stopped);
        EXPECT_EQ(agent.Velocity(), Vec3{});
        // Clears the way for the next case, whose agent starts at the same point.
        agent.GetGameObject().Destroy();
    }
}

// Two scaled seconds at speed 2 cover 4 units, half of the way to z = 8, so arrival cannot hide an
// error in the timing.
TEST_F(NavAgentMovementTest, TravelTimeFollowsSpeedAndScaledTime) {
    engine::NavAgent& agent = AddAgent({0, 0, 0});
    agent.speed = 2.0f;
    agent.SetDestination({0, 0, 8});
    runtime().GetTime().SetTimeScale(2.0f);
    app.Step(32);  // one unscaled second, two scaled ones
    EXPECT_NEAR(PositionOf(agent).z, 4.0f, 1e-4f);

    runtime().GetTime().SetTimeScale(0.0f);
    app.Step(32);
    EXPECT_NEAR(PositionOf(agent).z, 4.0f, 1e-4f) << "a paused clock moves nothing";
}

TEST_F(NavAgentMovementTest, IsStoppedHaltsAndResumesOnTheSamePath) {
    engine::NavAgent& agent = AddAgent({0, 0, 0});
    agent.speed = 2.0f;
    agent.SetDestination({10, 0, 0});
    app.Step(16);
    agent.isStopped = true;
    // Lets one frame run with the flag set before the position is taken, so the comparison covers
    // halted frames alone.
    app.Step();
    const Vec3 halted = PositionOf(agent);
    app.Step(32);
    EXPECT_EQ(PositionOf(agent), halted);
    EXPECT_EQ(agent.Velocity(), Vec3{});
    EXPECT_TRUE(agent.HasPath());

    agent.isStopped = false;
    app.Step(16);
    // Half a second at speed 2 adds one unit. No new destination was given, so the path must have
    // survived the halt.
    EXPECT_NEAR(PositionOf(agent).x, halted.x + 1.0f, 1e-4f);
}

// After one second the velocity is 2 * 1 = 2. After three it would be 6, but speed caps it at 4.
// The far destination keeps arrival out of the picture.
TEST_F(NavAgentMovementTest, AccelerationRampsUpToSpeed) {
    engine::NavAgent& agent = AddAgent({0, 0, 0});
    agent.speed = 4.0f;
    agent.acceleration = 2.0f;
    agent.SetDestination({100, 0, 0});
    app.Step(32);
    EXPECT_NEAR(agent.Velocity().x, 2.0f, 1e-4f);
    app.Step(64);
    EXPECT_NEAR(agent.Velocity().x, 4.0f, 1e-4f);
}

// Three agents walk the same way on lanes 5 units apart, so they differ only in their rotation
// settings. The one with updateRotation off keeps its initial rotation while it travels.
TEST_F(NavAgentMovementTest, FacesWhereItGoesAtOnceOrAtItsAngularSpeed) {
    engine::NavAgent& instant = AddAgent({0, 0, 0}, "Instant");
    instant.SetDestination({10, 0, 0});
    engine::NavAgent& turning = AddAgent({0, 0, 5}, "Turning");
    turning.angularSpeed = 90.0f;
    turning.SetDestination({10, 0, 5});
    engine::NavAgent& fixed = AddAgent({0, 0, 10}, "Fixed");
    fixed.updateRotation = false;
    fixed.SetDestination({10, 0, 10});

    app.Step(16);
    const Vec3 forward = instant.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    // Half a second at 90 degrees per second: half-way from +z to +x.
    EXPECT_NEAR(turning.GetTransform().Rotation().EulerAngles().y, 45.0f, 0.01f);
    EXPECT_EQ(fixed.GetTransform().Rotation(), engine::Quat::Identity());
}

TEST_F(NavAgentMovementTest, ResetPathAndWarpDropThePath) {
    engine::NavAgent& agent = AddAgent({0, 0, 0});
    agent.SetDestination({10, 0, 0});
    app.Step(4);
    agent.ResetPath();
    app.Step();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vec3{});
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);

    agent.SetDestination({10, 0, 0});
    // No frame runs between the new path and the warp. Staying exactly on the warp point for four
    // frames shows that nothing of the path is left.
    agent.Warp({-3, 0, 2});
    app.Step(4);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(PositionOf(agent), (Vec3{-3, 0, 2}));
}

TEST_F(NavAgentMovementTest, SurfaceBoundsTheWalkAndDefinesTheMesh) {
    world().SetSurface(engine::NavSurface{-5, 5, -5, 5});
    engine::NavAgent& inside = AddAgent({0, 0, 0}, "Inside");
    engine::NavAgent& outside = AddAgent({9, 0, 0}, "Outside");
    EXPECT_TRUE(inside.IsOnNavMesh());
    EXPECT_FALSE(outside.IsOnNavMesh());
    // The target itself is walkable; the request fails because the agent stands off the surface.
    // Being added there does not move it onto the mesh, while Warp() further down does.
    EXPECT_FALSE(outside.SetDestination({0, 0, 0}));
    EXPECT_FALSE(outside.HasPath());

    ASSERT_TRUE(inside.SetDestination({20, 0, 3}));
    // Only x lies outside the bounds, so 20 becomes 5 and z stays 3.
    EXPECT_EQ(inside.Destination(), (Vec3{5, 0, 3})) << "clamped to the surface";
    app.Step(200);
    EXPECT_NEAR(PositionOf(inside).x, 5.0f, 1e-4f);

    outside.Warp({9, 0, 0});
    EXPECT_TRUE(outside.IsOnNavMesh()) << "warped onto the nearest walkable point";

    inside.SetEnabled(false);
    // The agent still stands within the surface, so being enabled is part of being on the mesh.
    EXPECT_FALSE(inside.IsOnNavMesh());
    world().SetSurface(std::nullopt);
    EXPECT_TRUE(AddAgent({1000, 0, 1000}).IsOnNavMesh()) << "no surface: everywhere walkable";
}

}  // namespace
