/*
 * Checks a component that pulls a rigid body along a chosen direction with its own gravity value.
 * Orbs are placed in a headless scene, the runtime is stepped, and the change in body velocity is
 * compared with the expected force. Other tests read the cached force vector directly, build the
 * object in a scene recipe before loading, or leave out the body altogether. The effect is
 * measured over a single step once the simulation is running.
 */
#include "game/Utils/RigidbodyGravity.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::Vec3;
using Vesk::Utility::RigidbodyGravity;

// One fixed step of 0.02 s per frame; bodies float high above the ground with their own gravity
// off, so only the component pulls them.
class RigidbodyGravityTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    RigidbodyGravityTest() : app(kStep) {
        // Frame time and fixed step are equal, so one call of Step advances the physics by one
        // fixed step and a velocity change can be computed exactly.
        app.GetRuntime().GetTime().SetFixedDeltaTime(kStep);
        app.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        // Index 0 is the scene added just above; scenes have to be added before they can be loaded
        // by index.
        scene = &app.GetRuntime().Scenes().LoadScene(0);
    }

    engine::GameObject& AddOrb(float mass) {
        engine::GameObject& orb = scene->CreateObject("Orb");
        orb.GetTransform().SetPosition({0, 100, 0});
        auto& body = orb.AddComponent<engine::Rigidbody>();
        // Left on, the world's gravity would add to the component's and spoil every measured
        // difference.
        body.useGravity = false;
        body.mass = mass;
        return orb;
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(RigidbodyGravityTest, DefaultsPullDownWithAForceOfNinePointEight) {
    engine::GameObject& light = AddOrb(1.0f);
    auto& gravity = light.AddComponent<RigidbodyGravity>();
    engine::GameObject& heavy = AddOrb(2.0f);
    heavy.AddComponent<RigidbodyGravity>();
    EXPECT_FLOAT_EQ(gravity.Gravity(), -9.8f);
    // The default direction points up and the default gravity is negative, so the product points
    // down: (0, 1, 0) times -9.8 gives (0, -9.8, 0).
    EXPECT_EQ(gravity.Direction(), Vec3::Up());
    EXPECT_EQ(gravity.CachedValue(), (Vec3{0, -9.8f, 0}));

    // Measured over one step once running, whichever of the two components steps first.
    const auto& lightBody = *light.GetComponent<engine::Rigidbody>();
    const auto& heavyBody = *heavy.GetComponent<engine::Rigidbody>();
    app.Step(5);
    // Copied as values, because the bodies go on changing through the references taken above.
    const Vec3 lightBefore = lightBody.Velocity();
    const Vec3 heavyBefore = heavyBody.Velocity();
    app.Step();
    // For mass 1 the velocity changes by -9.8 * 0.02 = -0.196 in one step.
    EXPECT_NEAR(lightBody.Velocity().y - lightBefore.y, -9.8f * kStep, 1e-5f);
    // For mass 2 the same force gives half the acceleration, -4.9 * 0.02 = -0.098.
    EXPECT_NEAR(heavyBody.Velocity().y - heavyBefore.y, -4.9f * kStep, 1e-5f)
        << "a force: mass matters";
    EXPECT_FLOAT_EQ(lightBody.Velocity().x, 0.0f);
}

TEST_F(RigidbodyGravityTest, CachedValueIsUnitDirectionTimesGravity) {
    struct Case {
        Vec3 direction;
        float gravity;
        Vec3 expected;
    };
    // Length is normalised away, so (2, 0, 0) and -9.8 give (-9.8, 0, 0). A length of 0.00002
    // still counts as a direction, while 0.00001 and a zero vector give no force at all instead of
    // a division by almost nothing.
    const Case cases[] = {
        {{2, 0, 0}, -9.8f, {-9.8f, 0, 0}},
        {{0, 0, 3}, 5.0f, {0, 0, 5.0f}},
        {{0, 0.00002f, 0}, -9.8f, {0, -9.8f, 0}},
        {{0, 0.00001f, 0}, -9.8f, {}},
        {{}, -9.8f, {}},
    };
    for (const Case& c : cases) {
        engine::GameObject& orb = AddOrb(1.0f);
        auto& gravity = orb.AddComponent<RigidbodyGravity>();
        gravity.SetDirection(c.direction);
        gravity.SetGravity(c.gravity);
        // Read after both setters and without a step in between, so the cached value has to follow
        // the setters and not the physics update.
        const Vec3 cached = gravity.CachedValue();
        EXPECT_NEAR(cached.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(cached.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(cached.z, c.expected.z, 1e-5f);
    }
}

TEST_F(RigidbodyGravityTest, TinyDirectionLeavesTheBodyAlone) {
    engine::GameObject& orb = AddOrb(1.0f);
    // Half the length that the table above already treats as no direction.
    orb.AddComponent<RigidbodyGravity>().SetDirection({0, 0.000005f, 0});
    app.Step(20);
    // Compared exactly, without a tolerance: a zero force must leave no trace even after 20 steps.
    EXPECT_EQ(orb.GetComponent<engine::Rigidbody>()->Velocity(), Vec3{});
    EXPECT_EQ(orb.GetTransform().Position(), (Vec3{0, 100, 0}));
}

TEST_F(RigidbodyGravityTest, WorksWhenBuiltIntoASceneBeforeItGoesLive) {
    // The gravity component comes before the body it pulls; it finds the body at Awake.
    app.GetRuntime().Scenes().AddToBuild("Built", [](engine::Scene& scene) {
        engine::GameObject& orb = scene.CreateObject("Orb");
        orb.GetTransform().SetPosition({0, 100, 0});
        orb.AddComponent<RigidbodyGravity>().SetDirection({1, 0, 0});
        orb.AddComponent<engine::Rigidbody>().useGravity = false;
    });
    // The second scene added, hence index 1. The recipe runs as part of this load, so the object
    // can be found by name right after it.
    engine::GameObject* orb = app.GetRuntime().Scenes().LoadScene(1).FindRoot("Orb");
    ASSERT_NE(orb, nullptr);
    app.Step(5);
    const auto& body = *orb->GetComponent<engine::Rigidbody>();
    const float before = body.Velocity().x;
    app.Step();
    // The direction is +x and the gravity negative, so the body gains speed towards -x.
    EXPECT_NEAR(body.Velocity().x - before, -9.8f * kStep, 1e-5f);
}

TEST_F(RigidbodyGravityTest, WithoutARigidbodyItSaysSoAndDoesNothing) {
    // Created before the component is added, so a message is caught whether it comes at creation
    // or during the steps.
    engine::LogCapture log;
    engine::GameObject& bare = scene->CreateObject("Bare");
    bare.AddComponent<RigidbodyGravity>();
    app.Step(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "RigidbodyGravity on 'Bare' needs a Rigidbody on the same object"));
}

}  // namespace
