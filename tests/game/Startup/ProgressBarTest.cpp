/*
 * Checks how a progress bar moves to a new value, by stepping an app at a fixed 30 frames a second
 * and reading the fill after each frame. A smooth change slows from the highest speed to the
 * lowest as it nears its target, while an immediate one sets fill and target together. The fixture
 * puts the image and the bar on one object and steps once before a test begins.
 */
#include "game/UI/Element/ProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Image.h"

namespace {

using Vesk::ProgressBar;

constexpr double kFrame = 1.0 / 30.0;

class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() {
        app.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        engine::GameObject& object = app.GetRuntime().Scenes().LoadScene(0).CreateObject("Bar");
        line = &object.AddComponent<engine::Image>();
        line->SetFillMethod(engine::FillMethod::Horizontal);
        line->SetFillAmount(0.0f);
        bar = &object.AddComponent<ProgressBar>();
        bar->SetProgressLine(engine::Ref<engine::Image>(line));
        app.Step();
    }

    // Fill per second over the next frame.
    float SpeedOverNextFrame() {
        // The fill moved in one frame divided by the frame's length: 0.0167 in 1/30 s is a speed
        // of 0.5. A falling bar gives a negative speed.
        const float before = bar->Fill();
        app.Step();
        return (bar->Fill() - before) / static_cast<float>(kFrame);
    }

    engine::HeadlessApp app{kFrame};
    // Both components belong to the scene in `app`; these are plain pointers, valid while that
    // object lives.
    engine::Image* line = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, ASmoothChangeStartsFastSlowsNearItsEndAndStopsOnTheTarget) {
    struct Case {
        float from;
        float to;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 0.0f}, Case{0.2f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        // The bar is shared by the cases, so this immediate change resets both its fill and the
        // point from which progress is measured.
        bar->ChangeValue(c.from);
        bar->ChangeSmoothValue(c.to);
        // Multiplying by the sign lets rising and falling changes share the same checks.
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        EXPECT_NEAR(direction * SpeedOverNextFrame(), ProgressBar::kMaxSpeedFill, 0.01f);

        float lastSpeed = 0.0f;
        int frames = 1;
        // Compared exactly, because the bar must land on the target itself; the cap stops a bar
        // that never does.
        while (bar->Fill() != c.to && frames < 100000) {
            const float remaining = (c.to - bar->Fill()) * direction;
            const float speed = direction * SpeedOverNextFrame();
            // Leaves out the last hundredth, where a step cut short by the target would measure
            // too slow. At that point the speed is about 0.03 + 0.47 * 0.01 = 0.035, within the
            // 0.01 allowed.
            if (remaining > 0.01f * std::abs(c.to - c.from)) {
                lastSpeed = speed;
            }
            ++frames;
        }
        EXPECT_EQ(bar->Fill(), c.to);
        // Just before it arrives it moves at about the slowest speed.
        EXPECT_NEAR(lastSpeed, ProgressBar::kMinSpeedFill, 0.01f);
        app.Step(5);
        EXPECT_EQ(bar->Fill(), c.to) << "it stays there";
    }
}

TEST_F(ProgressBarTest, AWholeBarTakesAboutSixSecondsAtThoseSpeeds) {
    // d(fill)/dt = 0.5 - 0.47 fill reaches 1 after ln(1 / 0.06) / 0.47 s, about 5.99 s.
    bar->ChangeSmoothValue(1.0f);
    int frames = 0;
    while (bar->Fill() < 1.0f && frames < 1000) {
        app.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 5.99, 0.1);
}

TEST_F(ProgressBarTest, AnImmediateChangeLeavesNothingToMove) {
    bar->ChangeSmoothValue(0.9f);
    app.Step(3);
    bar->ChangeValue(0.4f);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.4f);
    // Even at the slowest speed, 0.03 a second, a leftover change would move the bar visibly in
    // this one second.
    app.Step(30);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.4f);
    EXPECT_FLOAT_EQ(bar->Target(), 0.4f);
}

TEST_F(ProgressBarTest,
       ANewTargetMeasuresProgressFromThePreviousTargetSoABarBehindMovesAtFullSpeed) {
    bar->ChangeSmoothValue(0.5f);
    // At 0.5 a second at most, ten frames move the bar no further than about 0.17.
    app.Step(10);
    ASSERT_LT(bar->Fill(), 0.5f);
    // The change now runs from 0.5 to 1; the bar is still below 0.5, so none of it is done.
    bar->ChangeSmoothValue(1.0f);
    EXPECT_NEAR(SpeedOverNextFrame(), ProgressBar::kMaxSpeedFill, 0.001f);
}

TEST_F(ProgressBarTest, TargetsStayWithinTheBar) {
    bar->ChangeValue(1.5f);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    bar->ChangeSmoothValue(-2.0f);
    // Far longer than the roughly six seconds a whole bar takes.
    app.RunFor(30.0);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
}

}  // namespace
