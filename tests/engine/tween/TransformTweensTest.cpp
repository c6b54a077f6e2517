/*
 * Drives the jump, punch, rotate, scale and move tweens of an engine::Transform through a headless
 * app and reads the transform back. A test creates an object, starts a tween on it and steps
 * frames of 0.01 s, so the number of steps divided by 100 is the elapsed time in seconds.
 * Positions sampled in mid-flight are compared with a tolerance, while most end states are
 * compared exactly, because a finished tween has to land on its target and not merely close to it.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::Quat;
using engine::Vec3;

class TransformTweens : public TweenFixture {
protected:
    // Hundredths of a second, to sample arcs finely.
    TransformTweens() : TweenFixture(0.01) {}

    void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

TEST_F(TransformTweens, JumpEndsOnTargetAndPeaksAtItsPower) {
    engine::Transform& transform = CreateObject().GetTransform();
    transform.SetPosition({1, 2, 3});
    const Vec3 end{5, 2, -1};
    // The linear ease makes time and progress the same, so the frame halfway through the second is
    // also the one over the midpoint of the path.
    engine::Jump(transform, end, 1.8f, 1, 1.0f).SetEase(Ease::Linear);
    float peak = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        app.Step();
        // Start and end both lie at y = 2, so the height above 2 is the arc alone, without any
        // climb along the straight line.
        peak = std::max(peak, transform.Position().y - 2.0f);
        if (frame == 49) {  // Halfway: over the midpoint, at the top of the arc.
            ExpectNear(transform.Position(), {3, 3.8f, 1});
        }
    }
    EXPECT_NEAR(peak, 1.8f, 1e-3f);
    EXPECT_EQ(transform.Position(), end);
}

TEST_F(TransformTweens, SeveralJumpsTouchDownBetweenHopsAndFollowAHeightChange) {
    engine::Transform& transform = CreateObject().GetTransform();
    // Two jumps share the one second, so a hop takes 0.5 s and peaks at 0.25 s. There the straight
    // line has risen to 0.25 and the full power of 2 comes on top, which gives y = 2.25.
    engine::Jump(transform, {4, 1, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    app.Step(25);  // The top of the first hop, a quarter of the way along and up.
    ExpectNear(transform.Position(), {1, 2.25f, 0});
    app.Step(25);  // Between the hops: on the straight line.
    ExpectNear(transform.Position(), {2, 0.5f, 0});
    app.Step(50);
    EXPECT_EQ(transform.Position(), (Vec3{4, 1, 0}));
}

TEST_F(TransformTweens, JumpLocalWorksInTheParentsSpace) {
    engine::GameObject& parent = CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    engine::GameObject& child = parent.CreateChild("Child");
    // No ease is set here, so the test looks only at the state after the full 0.3 s, which does
    // not depend on the shape of the ease.
    engine::JumpLocal(child.GetTransform(), {0, 0.225f, 1}, 2.0f, 1, 0.3f);
    app.Step(30);
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vec3{0, 0.225f, 1}));
    // The world position adds the parent's offset of 10 on x; a jump that wrote world coordinates
    // would end at x = 0 instead.
    ExpectNear(child.GetTransform().Position(), {10, 0.225f, 1});
}

TEST_F(TransformTweens, PunchSwingsOutAndReturnsExactlyToTheStart) {
    struct Case {
        int vibrato;
        float elasticity;
        float lowest;  // The furthest below the start, in punches.
    };
    // With vibrato 1 the value only swings out and comes back. With vibrato 4 it also swings past
    // the start to the other side, by up to three quarters of the punch, unless an elasticity of 0
    // suppresses that backward swing.
    for (const Case& c : {Case{1, 1.0f, 0.0f}, Case{4, 1.0f, -0.75f}, Case{4, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        engine::Transform& transform = CreateObject().GetTransform();
        transform.SetLocalScale({2, 2, 2});
        engine::PunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.5f, c.vibrato, c.elasticity)
            .SetEase(Ease::Linear);
        float highest = 0.0f;
        float lowest = 0.0f;
        for (int frame = 0; frame < 50; ++frame) {
            app.Step();
            // Turns the scale into a fraction of the punch, so that 2.2 reads as 1 and 1.85 as
            // -0.75, and the limits can be written without regard to the punch size.
            const float offset = (transform.LocalScale().x - 2.0f) / 0.2f;
            highest = std::max(highest, offset);
            lowest = std::min(lowest, offset);
        }
        EXPECT_NEAR(highest, 1.0f, 0.01f);
        // The looser tolerance leaves room for a trough that falls between two sampled frames.
        EXPECT_NEAR(lowest, c.lowest, 0.02f);
        EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));
    }
}

TEST_F(TransformTweens, PunchPositionReturnsToTheStart) {
    engine::Transform& transform = CreateObject().GetTransform();
    transform.SetLocalPosition({1, 1, 1});
    engine::PunchPosition(transform, {0, 1, 0}, 0.3f);
    // A third of the way through the punch the object has to be off its start; without this check
    // a tween that did nothing would pass.
    app.Step(10);
    EXPECT_NE(transform.LocalPosition(), (Vec3{1, 1, 1}));
    app.Step(20);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{1, 1, 1}));
}

TEST_F(TransformTweens, RotationsTakeTheShortArcOrAddWholeTurns) {
    engine::Transform& shortest = CreateObject().GetTransform();
    engine::Rotate(shortest, Quat::Euler({0, 90, 0}), 1.0f).SetEase(Ease::Linear);
    engine::Transform& spinning = CreateObject().GetTransform();
    // Two whole turns end in the orientation they began with, so a shortest-arc rotation towards
    // the end would not move at all. Only the sample at 0.75 s, 540 degrees in and facing
    // backwards, shows that the turns are really made.
    engine::RotateLocalBy(spinning, {0, 720, 0}, 1.0f).SetEase(Ease::Linear);

    app.Step(50);
    const Vec3 halfTurned = Quat::Euler({0, 45, 0}).Rotate(Vec3::Forward());
    ExpectNear(shortest.Forward(), halfTurned);
    ExpectNear(spinning.Forward(), Vec3::Forward());  // 360 degrees so far.
    app.Step(25);
    ExpectNear(spinning.Forward(), -Vec3::Forward());  // 540.
    app.Step(25);
    ExpectNear(shortest.Forward(), Quat::Euler({0, 90, 0}).Rotate(Vec3::Forward()));
    ExpectNear(spinning.Forward(), Vec3::Forward());
}

TEST_F(TransformTweens, ScaleAndMoveLocalWriteTheirOwnChannels) {
    engine::GameObject& parent = CreateObject("Parent");
    parent.GetTransform().SetPosition({0, 5, 0});
    engine::Transform& child = parent.CreateChild("Child").GetTransform();
    engine::MoveLocal(child, {1, 0, 0}, 0.5f);
    // InBack first moves away from its target, so the scale grows above 1 before it shrinks. The
    // end must still be exactly zero.
    engine::Scale(child, 0.0f, 0.5f).SetEase(Ease::InBack);
    app.Step(50);
    EXPECT_EQ(child.LocalPosition(), (Vec3{1, 0, 0}));
    ExpectNear(child.Position(), {1, 5, 0});
    EXPECT_EQ(child.LocalScale(), Vec3::Zero());
}

}  // namespace
