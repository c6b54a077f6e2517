/*
 * Plays a pulsing scale animation in simulated time and reads the object's scale at the peak,
 * after a full cycle and after disabling.
 */
#include "game/Visual/MarkAnimation.h"

#include <gtest/gtest.h>

#include "VisualFixture.h"

namespace {

using engine::Vec3;

class MarkAnimationTest : public VisualTesting::VisualFixture {};

TEST_F(MarkAnimationTest, PulsesThereAndBackAndRestoresItsScaleWhenDisabled) {
    engine::GameObject& object = _scene->CreateObject("Mark");
    object.GetTransform().SetLocalScale(Vec3{2, 2, 2});
    object.AddComponent<Vesk::MarkAnimation>(1.5f, 0.5f);

    // The arguments are a factor and a half-cycle in seconds: 2 * 1.5 = 3 after 0.5 s.
    _app.RunFor(0.5);
    ExpectNear(object.GetTransform().LocalScale(), Vec3{3, 3, 3}, 0.05f);
    _app.RunFor(0.5);
    ExpectNear(object.GetTransform().LocalScale(), Vec3{2, 2, 2}, 0.05f);
    // Stops mid-pulse, so the restore below starts from a changed scale.
    _app.RunFor(0.25);
    EXPECT_GT(object.GetTransform().LocalScale().x, 2.1f);

    object.SetActive(false);
    ExpectNear(object.GetTransform().LocalScale(), Vec3{2, 2, 2}, 1e-5f);
    _app.RunFor(0.25);
    ExpectNear(object.GetTransform().LocalScale(), Vec3{2, 2, 2}, 1e-5f);
}

}  // namespace
