/*
 * Checks which value a tween has at which time: the frame it starts and ends in, its clock, delay,
 * loops, ease and pauses. The fixture steps 0.1 s per frame unless a test changes that, so the
 * expected values are mostly the elapsed time divided by the duration, times the distance.
 * Mid-flight values are compared with a tolerance and landings mostly exactly. The last test
 * instead runs the same tween in two separate apps and compares every sample for equality.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/core/Component.h"
#include "engine/math/Colour.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::Clock;
using engine::Ease;
using engine::LoopType;
using engine::Vec3;

class TweenTiming : public TweenFixture {};

TEST_F(TweenTiming, MoveEndsExactlyOnItsEndValueAfterItsDuration) {
    // Thirtieths of a second do not add up to 1 exactly; the tween must still land on frame 30.
    app.SetFrameDelta(1.0 / 30.0);
    engine::GameObject& object = CreateObject();
    const Vec3 end{3.1f, -1.7f, 0.3f};
    engine::Tween move = engine::Move(object.GetTransform(), end, 1.0f);

    app.Step(29);
    EXPECT_NE(object.GetTransform().Position(), end);
    EXPECT_TRUE(move.IsActive());
    app.Step();
    EXPECT_EQ(object.GetTransform().Position(), end);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    tweens().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    app.Step(5);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

// Creates a tween in its first Update and records the value after each frame.
class StartsTweenInUpdate : public engine::Component {
public:
    explicit StartsTweenInUpdate(float* value) : _value(value) {}

protected:
    void Update() override {
        // Update runs in every frame; without the flag each one would start another tween on the
        // same value.
        if (!_started) {
            _started = true;
            // The lambdas copy this pointer and do not capture the component, so the tween depends
            // only on the float staying alive.
            float* value = _value;
            GetRuntime()
                .Tweens()
                .To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        }
    }

private:
    float* _value;
    bool _started = false;
};

TEST_F(TweenTiming, TweenCreatedInAFrameFirstAdvancesInTheNextFrame) {
    float value = 0.0f;
    CreateObject().AddComponent<StartsTweenInUpdate>(&value);
    app.Step();  // Start, then Update creates the tween; this frame's tween phase skips it.
    EXPECT_EQ(value, 0.0f);
    app.Step();
    EXPECT_NEAR(value, 0.1f, 1e-6f);
    // The frame that created the tween did not count, so with the one before this makes ten
    // advancing frames, or eleven since the start of the test.
    app.Step(9);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTiming, EachClockFollowsItsOwnTime) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float real = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetUpdate(Clock::Unscaled);
    Linear(real, 1.0f, 1.0f).SetUpdate(Clock::Real);

    // A time scale of 0 stops only the default clock; the other two go on and reach 0.5 after five
    // frames.
    app.GetTime().SetTimeScale(0.0f);
    app.Step(5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-6f);
    EXPECT_NEAR(real, 0.5f, 1e-6f);

    app.GetTime().SetTimeScale(2.0f);
    app.Step(2);
    // Two frames of 0.1 s at double speed make 0.4 s of scaled time, while the unscaled tween
    // moves on by just 0.2.
    EXPECT_NEAR(scaled, 0.4f, 1e-6f);
    EXPECT_NEAR(unscaled, 0.7f, 1e-6f);
}

TEST_F(TweenTiming, DelayWaitsOnceAndReadsTheStartWhenItEnds) {
    float value = 0.0f;
    engine::Tween tween = Linear(value, 10.0f, 1.0f).SetDelay(0.5f).SetLoops(2);
    app.Step(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    value = 4.0f;  // Changed during the delay: the tween starts from here.
    // Ten frames have now passed, of which the delay took five. Starting from 4, half the way to
    // 10 is 7.
    app.Step(7);   // 0.5 s into the first loop.
    EXPECT_NEAR(value, 7.0f, 1e-5f);
    // The second loop starts again from 4 and not from 10, so the same point in it gives 7 once
    // more.
    app.Step(10);  // 0.5 s into the second loop: no second delay.
    EXPECT_NEAR(value, 7.0f, 1e-5f);
    // The delay and the two loops add up to 2.5 s, which is 25 frames.
    app.Step(5);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

struct LoopCase {
    LoopType type;
    int loops;
    double seconds;
    float expected;
};

TEST_F(TweenTiming, LoopsRestartOrGoThereAndBack) {
    // 0 -> 10 over 1 s, linear.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 0.5, 5.0f},  {LoopType::Yoyo, 3, 0.5, 5.0f},
        {LoopType::Restart, 3, 1.0, 10.0f}, {LoopType::Yoyo, 3, 1.0, 10.0f},
        {LoopType::Restart, 3, 1.2, 2.0f},  {LoopType::Yoyo, 3, 1.2, 8.0f},
        {LoopType::Restart, 3, 2.2, 2.0f},  {LoopType::Yoyo, 3, 2.2, 2.0f},
        {LoopType::Restart, 3, 3.0, 10.0f}, {LoopType::Yoyo, 3, 3.0, 10.0f},
        {LoopType::Yoyo, 2, 2.0, 0.0f},     {LoopType::Restart, -1, 10.5, 5.0f},
        {LoopType::Yoyo, -1, 11.2, 8.0f},
    };
    // A yoyo runs every second pass backwards. At 1.2 s it is 0.2 s into the way back, which gives
    // 10 - 2 = 8, and at 11.2 s the twelfth pass is also a way back. With an even number of loops
    // it therefore ends at its start, with an odd number at its end.
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "Yoyo " : "Restart ")
                                        << c.loops << " at " << c.seconds);
        float value = 0.0f;
        engine::Tween tween = Linear(value, 10.0f, 1.0f).SetLoops(c.loops, c.type);
        app.RunFor(c.seconds);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        // A loop lasts 1 s, so the number of loops is also the total time in seconds; a negative
        // count never ends.
        EXPECT_EQ(tween.IsActive(), c.loops < 0 || c.seconds < c.loops);
        // The endless cases are still running and would go on writing to value, which goes out of
        // scope with this iteration.
        tween.Kill();
    }
}

TEST_F(TweenTiming, EachValueTypeMovesBetweenItsEnds) {
    int count = 0;
    engine::Vec2 size{};
    // Black is opaque and Clear has alpha 0, so after 0.4 of the way the alpha has fallen from 1
    // to 0.6.
    engine::Colour colour = engine::Colour::Black();
    tweens().To([&] { return count; }, [&](int v) { count = v; }, 7, 1.0f).SetEase(Ease::Linear);
    tweens()
        .To([&] { return size; }, [&](engine::Vec2 v) { size = v; }, engine::Vec2{4, -2}, 1.0f)
        .SetEase(Ease::Linear);
    tweens()
        .To([&] { return colour; }, [&](engine::Colour v) { colour = v; }, engine::Colour::Clear(),
            1.0f)
        .SetEase(Ease::Linear);

    app.RunFor(0.4);  // An integer rounds to the nearest: 2.8 -> 3.
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(size.x, 1.6f, 1e-5f);
    EXPECT_NEAR(size.y, -0.8f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.6f, 1e-5f);
    app.RunFor(0.6);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(size, (engine::Vec2{4, -2}));
    EXPECT_EQ(colour, engine::Colour::Clear());
}

TEST_F(TweenTiming, CurveEaseMapsTimeThroughTheCurve) {
    // The curve spans 2 time units; the tween maps its own 0..1 onto them.
    float value = 0.0f;
    // The curve ends at 0.5, so the tween finishes at 5 and not at its nominal end of 10. Halfway,
    // the curve is read at time 1, where it gives 0.25 and thus 2.5.
    Linear(value, 10.0f, 1.0f).SetEase(engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 0.5f));
    app.RunFor(0.5);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    app.RunFor(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-5f);
}

TEST_F(TweenTiming, ZeroDurationLandsOnTheFirstFrame) {
    float value = 0.0f;
    bool completed = false;
    // With no duration there is nothing to interpolate: the value lands and the completion
    // callback runs in the same first step.
    Linear(value, 3.0f, 0.0f).OnComplete([&] { completed = true; });
    app.Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTiming, PausedTweenHoldsAndResumesWhereItWas) {
    float value = 0.0f;
    engine::Tween tween = Linear(value, 1.0f, 1.0f);
    app.Step(3);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    app.Step(5);
    EXPECT_NEAR(value, 0.3f, 1e-6f);
    // The five paused frames are not caught up on: two more frames take the value from 0.3 to 0.5.
    tween.Play();
    app.Step(2);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    EXPECT_TRUE(tween.IsPlaying());
}

// Same seed, same deltas, same values to the bit.
TEST(TweenDeterminism, TwoRunsProduceIdenticalValues) {
    // Each run builds its own app and value, so nothing carries over from the first to the second.
    auto run = [] {
        engine::HeadlessApp app(1.0 / 60.0);
        std::vector<float> samples;
        float value = 0.0f;
        app.GetRuntime()
            .Tweens()
            .To([&] { return value; }, [&](float v) { value = v; }, 7.0f, 0.9f)
            .SetEase(Ease::InOutBack)
            .SetLoops(3, LoopType::Yoyo);
        // Three loops of 0.9 s take 2.7 s and the 200 frames cover about 3.3 s, so the samples
        // include the landing and the rest after it.
        for (int i = 0; i < 200; ++i) {
            app.Step();
            samples.push_back(value);
        }
        return samples;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
