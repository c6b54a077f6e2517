/*
 * Feeds hand-made frame lengths to the engine clock and checks scaled, unscaled, fixed and
 * smoothed time. BeginFrame takes the length of a frame, applies the current scale and returns how
 * many fixed steps are due. Most tests use a bare Time; one goes through an app to see the clock
 * from inside FixedUpdate.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/testing/HeadlessApp.h"

namespace {

TEST(Time, ScaledTimeFollowsTheScaleAndUnscaledDoesNot) {
    engine::Time time;
    time.BeginFrame(0.1, 0.1);
    // A new scale counts from the next BeginFrame. The scaled frames are therefore 0.1, 0.2 and 0,
    // which add up to the same 0.3 as three unscaled frames.
    time.SetTimeScale(2.0f);
    time.BeginFrame(0.1, 0.1);
    time.SetTimeScale(0.0f);
    time.BeginFrame(0.1, 0.1);
    EXPECT_NEAR(time.TimeSinceStart(), 0.3, 1e-9);
    EXPECT_NEAR(time.UnscaledTime(), 0.3, 1e-9);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 0.3, 1e-9);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(time.FrameCount(), 3);
}

TEST(Time, FixedStepsAccumulateScaledTimeWithACap) {
    struct Case {
        double fixedStep;
        float scale;
        double frameDelta;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {0.02, 1.0f, 0.1, 1, 4},     // 5 due, capped at 4
        {0.05, 1.0f, 0.1, 3, 6},     // two per frame
        {0.05, 0.5f, 0.1, 4, 4},     // half speed: one per frame
        {0.05, 0.0f, 0.1, 10, 0},    // paused
        {1000.0, 1.0f, 0.1, 100, 0}  // a huge step never comes
    };
    for (const Case& c : cases) {
        // A new clock for each case keeps leftover fixed time from carrying over into the next.
        engine::Time time;
        time.SetFixedDeltaTime(static_cast<float>(c.fixedStep));
        time.SetTimeScale(c.scale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            steps += time.BeginFrame(c.frameDelta, c.frameDelta);
        }
        EXPECT_EQ(steps, c.expectedSteps) << "fixed step " << c.fixedStep << ", scale " << c.scale;
    }
}

class FixedCounter : public engine::Component {
public:
    // Both pointers must be set before the first fixed step, as FixedUpdate follows them without a
    // check.
    int* steps = nullptr;
    float* seenDelta = nullptr;

protected:
    void FixedUpdate() override {
        ++*steps;
        *seenDelta = GetRuntime().GetTime().DeltaTime();
    }
};

TEST(Time, FixedUpdateSeesTheFixedStep) {
    engine::HeadlessApp app(0.1);
    app.GetRuntime().Scenes().AddToBuild("S", [](engine::Scene&) {});
    engine::Scene& scene = app.GetRuntime().Scenes().LoadScene(0);
    app.GetTime().SetFixedDeltaTime(0.05f);
    int steps = 0;
    float delta = 0.0f;
    auto& counter = scene.CreateObject("Physics").AddComponent<FixedCounter>();
    counter.steps = &steps;
    counter.seenDelta = &delta;
    app.Step();  // Start runs here; fixed steps of this frame precede it
    app.Step();
    // Only the second frame counts for this component: 0.1 seconds hold two steps of 0.05.
    EXPECT_EQ(steps, 2);
    // During FixedUpdate the clock reports the fixed step as its delta, not the frame's 0.1.
    EXPECT_FLOAT_EQ(delta, 0.05f);
}

TEST(Time, TheSmoothedDeltaHoldsSteadyFramesAndFollowsAChangeGradually) {
    engine::Time time;
    time.BeginFrame(0.1, 0.1);
    EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), 0.1f);
    time.BeginFrame(0.1, 0.1);
    EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), 0.1f);

    // One long frame moves the average only part of the way; it is a scaled delta.
    time.BeginFrame(0.6, 0.6);
    // The jump from 0.1 to 0.6 is 0.5, and the average takes a fifth of it: 0.1 + 0.5 * 0.2 = 0.2.
    EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), 0.2f);
    time.SetTimeScale(0.0f);
    // At scale 0 the incoming deltas are all 0, so the average sinks towards zero over many frames
    // instead of dropping at once.
    for (int i = 0; i < 200; ++i) {
        time.BeginFrame(0.1, 0.1);
    }
    EXPECT_NEAR(time.SmoothDeltaTime(), 0.0f, 1e-6f);
}

}  // namespace
