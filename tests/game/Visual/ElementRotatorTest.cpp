/*
 * Checks a component that turns its object at a steady speed about a given direction. Objects
 * start at a yaw of 10 degrees, and the yaw after some frames shows how far they turned, with
 * scaled or unscaled time.
 */
#include "game/Visual/ElementRotator.h"

#include <gtest/gtest.h>

#include "VisualFixture.h"

namespace {

using engine::Vec3;
using Vesk::ElementRotator;

class ElementRotatorTest : public VisualTesting::VisualFixture {
protected:
    engine::GameObject& Spinner(bool unscaled) {
        engine::GameObject& object = _scene->CreateObject("Spinner");
        object.GetTransform().SetRotation(engine::Quat::Euler(Vec3{0, 10, 0}));
        object.AddComponent<ElementRotator>(40.0f, Vec3{0, 1, 0}, unscaled);
        return object;
    }
    static float Yaw(const engine::GameObject& object) {
        return object.GetTransform().Rotation().EulerAngles().y;
    }
};

TEST_F(ElementRotatorTest, TurnsByDirectionTimesSpeedAndRestartsFromItsFirstAngles) {
    engine::GameObject& object = Spinner(false);
    _app.Step(8);
    // Eight frames make one second here: the first 10 degrees plus 40 degrees per second give 50.
    EXPECT_NEAR(Yaw(object), 50.0f, 1e-2f);

    object.SetActive(false);
    _app.Step(8);
    // A switched-off object keeps the angle it had reached.
    EXPECT_NEAR(Yaw(object), 50.0f, 1e-2f);
    object.SetActive(true);
    // No frame runs in between, so switching on is itself what restores the first angles.
    EXPECT_NEAR(Yaw(object), 10.0f, 1e-2f);
}

TEST_F(ElementRotatorTest, OnlyTheUnscaledKindTurnsWhileTimeStands) {
    engine::GameObject& scaled = Spinner(false);
    engine::GameObject& unscaled = Spinner(true);
    // Scaled time stands still from here, while the frames go on.
    _app.GetTime().SetTimeScale(0.0f);
    _app.Step(8);
    EXPECT_NEAR(Yaw(scaled), 10.0f, 1e-2f);
    EXPECT_NEAR(Yaw(unscaled), 50.0f, 1e-2f);
}

}  // namespace
