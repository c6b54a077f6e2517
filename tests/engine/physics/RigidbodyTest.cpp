/*
 * Pins down how a rigid body turns forces, torque, drag and gravity into motion and how it settles
 * on the ground. The fixture runs one fixed step per frame, so stepping n frames means n steps of
 * 0.02 s unless a test changes one of the two deltas. The helper that adds a body already spends
 * the frame in which it starts, so settings and forces given afterwards count from its very first
 * step. Expected values are then worked out from the number of steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

namespace {

using engine::ForceMode;
using engine::Vec3;

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, BodyThrownUpLandsAndComesToRest) {
    engine::Rigidbody& body = AddBody({0, 0.5f, 0});
    body.AddForce({1.0f, 8.0f, 0.5f}, ForceMode::Impulse);
    body.AddTorque({0.3f, 0.5f, 0.2f}, ForceMode::Impulse);

    float peak = 0.0f;
    bool bounced = false;
    bool wasFalling = false;
    const bool rested = app.RunUntil(
        [&] {
            peak = std::max(peak, PositionOf(body).y);
            // A bounce is a rise straight after a fall, so the throw itself does not count. This
            // must come before wasFalling is updated: the other way round, it would ask for a
            // velocity that is both above and below zero.
            bounced = bounced || (wasFalling && body.Velocity().y > 0.0f);
            wasFalling = body.Velocity().y < 0.0f;
            return body.IsSleeping();
        },
        10.0);
    ASSERT_TRUE(rested);
    // An impulse of 8 on mass 1 gives 8 m/s, which rises 64 / 19.62 = 3.26 m above the start at
    // 0.5 m. The bound of 3 leaves room for losses.
    EXPECT_GT(peak, 3.0f);
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(body.IsGrounded());
    EXPECT_FLOAT_EQ(PositionOf(body).y, 0.5f) << "resting on the ground by its radius";
    EXPECT_EQ(body.Velocity(), Vec3{});
    EXPECT_EQ(body.AngularVelocity(), Vec3{});

    // Asleep it stays put, gravity notwithstanding.
    const Vec3 rest = PositionOf(body);
    app.Step(50);
    EXPECT_EQ(PositionOf(body), rest);
    EXPECT_TRUE(body.IsSleeping());

    // The push has to wake the body at the call, before any step. At 3 m/s less one step of
    // gravity it then rises about 0.056 m.
    body.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());
    app.Step();
    EXPECT_GT(PositionOf(body).y, 0.5f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;
    };
    // Mass 2, a push of 10 along x, one step of 0.02 s.
    for (const Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                         Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        // Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 = 0.2. Impulse divides by
        // mass only, 10 / 2 = 5, and VelocityChange uses neither mass nor time.
        engine::Rigidbody& body = AddBody({0, 10, 0});
        body.useGravity = false;
        body.mass = 2.0f;
        body.AddForce({10, 0, 0}, c.mode);
        app.Step();
        EXPECT_NEAR(body.Velocity().x, c.expectedVelocity, 1e-5f) << static_cast<int>(c.mode);
        app.Step();
        EXPECT_NEAR(body.Velocity().x, c.expectedVelocity, 1e-5f) << "a force lasts one step";
        body.GetGameObject().Destroy();
    }
}

TEST_F(RigidbodyTest, TorqueSpinsBySolidSphereInertiaUpToTheLimit) {
    engine::Rigidbody& body = AddBody({0, 10, 0});
    body.useGravity = false;
    // With angular drag off, the speed after one step is just impulse over inertia, 0.2 / 0.1 = 2
    // rad/s.
    body.angularDrag = 0.0f;
    // Inertia 0.4 * 1 * 0.5^2 = 0.1.
    body.AddTorque({0, 0.2f, 0}, ForceMode::Impulse);
    app.Step();
    EXPECT_NEAR(body.AngularVelocity().y, 2.0f, 1e-5f);
    const float yawAfterOneStep = body.GetTransform().Rotation().EulerAngles().y;
    // The step turns the body with the speed it has just gained: 2 rad/s for 0.02 s is 0.04 rad,
    // about 2.29 degrees.
    EXPECT_NEAR(yawAfterOneStep, 2.0f * kStep * 180.0f / 3.14159265f, 1e-3f);

    // Unclamped, this would take the spin from 2 to 52 rad/s.
    body.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
    app.Step();
    EXPECT_NEAR(body.AngularVelocity().y, body.maxAngularVelocity, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndGravity) {
    engine::Rigidbody& body = AddBody({0, 5, 0});
    body.isKinematic = true;
    body.AddForce({0, 100, 0}, ForceMode::Impulse);
    body.AddForce({3, 0, 0}, ForceMode::Force);
    body.AddTorque({0, 5, 0}, ForceMode::Impulse);
    app.Step(20);
    EXPECT_EQ(PositionOf(body), (Vec3{0, 5, 0}));
    EXPECT_EQ(body.Velocity(), Vec3{});
    EXPECT_EQ(body.AngularVelocity(), Vec3{});

    // Forces given while kinematic are not saved for later.
    body.isKinematic = false;
    body.useGravity = false;
    // With gravity off, a force kept from the kinematic phase would be the only source of velocity
    // here.
    app.Step();
    EXPECT_EQ(body.Velocity(), Vec3{});
}

TEST_F(RigidbodyTest, GravityComesFromTheWorldAndOnlyWhenUsed) {
    world().gravity = {0, -2, 0};
    engine::Rigidbody& floating = AddBody({5, 10, 0}, "Floating");
    // Must be set before the next body is added, since adding one runs a frame that steps this
    // body too.
    floating.useGravity = false;
    engine::Rigidbody& falling = AddBody({0, 10, 0}, "Falling");
    app.Step(10);
    // Ten steps of 0.02 s at -2 m/s² give -0.4 m/s. The frame spent in adding the body does not
    // count.
    EXPECT_NEAR(falling.Velocity().y, -2.0f * 10 * kStep, 1e-5f);
    EXPECT_EQ(floating.Velocity(), Vec3{});
    EXPECT_EQ(PositionOf(floating), (Vec3{5, 10, 0}));
}

TEST_F(RigidbodyTest, AHugeFixedStepPausesPhysics) {
    engine::Rigidbody& body = AddBody({0, 10, 0});
    runtime().GetTime().SetFixedDeltaTime(1000.0f);
    // 100 frames of 0.02 s make 2 s, far short of one 1000 s step, so the body hangs in the air
    // with gravity on.
    app.Step(100);
    EXPECT_EQ(PositionOf(body), (Vec3{0, 10, 0}));
    EXPECT_EQ(body.Velocity(), Vec3{});
}

TEST_F(RigidbodyTest, StepsFollowTheFixedDeltaNotTheFrame) {
    engine::Rigidbody& body = AddBody({0, 100, 0});
    app.SetFrameDelta(0.05);  // two and a half steps a frame
    app.Step(4);              // 0.2 s: ten steps
    // The half step left over from a frame has to carry into the next. If it were dropped, only
    // eight steps would run and the speed would be -1.57 instead of -1.96.
    EXPECT_NEAR(body.Velocity().y, -9.81f * 0.2f, 1e-4f);
}

TEST_F(RigidbodyTest, FloorHeightRadiusAndFrictionShapeTheRest) {
    world().groundHeight = 2.0f;
    engine::Rigidbody& slider = AddBody({0, 2.25f, 0});
    // Set before the first step, so the body starts exactly on the floor, with its lowest point at
    // 2.25 - 0.25 = 2.
    slider.radius = 0.25f;
    slider.SetVelocity({3, 0, 0});
    ASSERT_TRUE(app.RunUntil([&] { return slider.IsSleeping(); }, 5.0));
    EXPECT_FLOAT_EQ(PositionOf(slider).y, 2.25f);
    // Friction 0.6 against 9.81 brakes at about 5.9 m/s², so 3 m/s slides about 0.76 m.
    EXPECT_NEAR(PositionOf(slider).x, 3.0f * 3.0f / (2.0f * 0.6f * 9.81f), 0.1f);
}

TEST_F(RigidbodyTest, DragSlowsAFreeBody) {
    engine::Rigidbody& body = AddBody({0, 10, 0});
    body.useGravity = false;
    body.drag = 1.0f;
    body.SetVelocity({10, 0, 0});
    app.Step(50);
    // Each step multiplies the velocity by 1 - drag * 0.02 = 0.98, which leaves 3.64 m/s after 50
    // steps. A continuous decay would give 3.68, outside the tolerance.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(1.0f - kStep, 50.0f), 1e-3f);
}

}  // namespace
