/*
 * Checks one camera view at a time: its priority, shake, field of view changes and follow target.
 * ShakeCamera and RescaleFov start something that the app's steps then carry on, so the tests step
 * and read the virtual camera after each frame or group of frames. The view with the highest
 * priority is the one shown. Priorities are listed in the order lobby, battle, tower, chest.
 */
#include "game/CameraController/CamBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "CameraStage.h"

namespace {

using CameraTesting::CameraStage;
using engine::AnimationCurve;

class CamBaseTest : public CameraStage {
protected:
    CamBaseTest() { _app.Step(); }

    engine::VirtualCamera& _view = View(*_battle);
};

TEST_F(CamBaseTest, SetMainAndHideMoveThePriority) {
    _battle->SetMain();
    // SetMain changes just its own view, so the chest with its starting priority of 5 has to be
    // hidden or it would outrank the battle view's 1.
    _chest->Hide();
    _app.Step();
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Shown(), &_view);
    _battle->Hide();
    _lobby->SetMain();
    _app.Step();
    EXPECT_EQ(Priorities(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Shown(), &View(*_lobby));
}

TEST_F(CamBaseTest, ShakeHoldsTheAmplitudeForItsDurationThenEndsIt) {
    _view.SetFrequencyGain(0.7f);
    _battle->ShakeCamera(2.0f, 0.5f);
    // 0.5 s are four 1/8 s frames: the gain stays through three and is cleared in the fourth.
    std::vector<float> gains;
    for (int frame = 0; frame < 5; ++frame) {
        _app.Step();
        gains.push_back(_view.AmplitudeGain());
    }
    EXPECT_EQ(gains, (std::vector<float>{2.0f, 2.0f, 2.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(_view.FrequencyGain(), 0.7f);
}

TEST_F(CamBaseTest, ShakeStandsStillWhileTheGameIsPaused) {
    _battle->ShakeCamera(1.0f, 0.25f);
    _app.GetTime().SetTimeScale(0.0f);
    // The countdown runs on scaled time: ten frames at scale 0 use up nothing, and the full 0.25
    // s, two frames, is still to come.
    _app.Step(10);
    EXPECT_FLOAT_EQ(_view.AmplitudeGain(), 1.0f);
    _app.GetTime().SetTimeScale(1.0f);
    _app.Step(2);
    EXPECT_FLOAT_EQ(_view.AmplitudeGain(), 0.0f);
}

TEST_F(CamBaseTest, RescaleFollowsItsCurveToTheTarget) {
    struct Case {
        const char* name;
        std::optional<AnimationCurve> curve;
        std::vector<float> fieldOfView;
    };
    // One second in 1/8 s frames, +16 degrees from 60.
    const std::vector<Case> cases = {
        {"linear", AnimationCurve::Linear(), {62, 64, 66, 68, 70, 72, 74, 76, 76}},
        {"default curve", std::nullopt, {62, 64, 66, 68, 70, 72, 74, 76, 76}},
        // Values above 1 are held at the target; a curve ending at 0 returns to the start.
        {"overshoot", AnimationCurve::Linear(0, 0, 0.5f, 2), {68, 76, 76, 76, 76, 76, 76, 76, 76}},
        {"there and back", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}), {}},
    };
    for (const Case& rescale : cases) {
        SCOPED_TRACE(rescale.name);
        _view.SetFieldOfView(60.0f);
        _battle->RescaleFov(1.0f, 16.0f, rescale.curve);
        std::vector<float> shown;
        // The ninth frame lies past the one second. It shows that the end value holds, and it
        // leaves no rescale running whose start and target the next case would inherit.
        for (int frame = 0; frame < 9; ++frame) {
            _app.Step();
            shown.push_back(_view.FieldOfView());
        }
        if (rescale.fieldOfView.empty()) {
            // Index 3 is the fourth frame, at 0.5 s, where the curve peaks.
            EXPECT_FLOAT_EQ(shown[3], 76.0f);
            EXPECT_FLOAT_EQ(shown.back(), 60.0f);
        } else {
            for (std::size_t i = 0; i < shown.size(); ++i) {
                EXPECT_NEAR(shown[i], rescale.fieldOfView[i], 1e-4f) << "frame " << i;
            }
        }
    }
}

TEST_F(CamBaseTest, ASecondRescaleWhileOneRunsKeepsTheFirstStartAndTarget) {
    _view.SetFieldOfView(60.0f);
    _battle->RescaleFov(1.0f, 16.0f, AnimationCurve::Linear());
    _app.Step(4);
    EXPECT_FLOAT_EQ(_view.FieldOfView(), 68.0f);

    // The timer and curve restart from 60 toward 76, not from 68 toward 68 + 100.
    _battle->RescaleFov(0.5f, 100.0f, AnimationCurve::Linear());
    _app.Step();
    // One frame is a quarter of 0.5 s: 60 + 16 / 4 = 64. Going from 68 toward 168 would have given
    // 93.
    EXPECT_FLOAT_EQ(_view.FieldOfView(), 64.0f);
    _app.Step(4);
    EXPECT_FLOAT_EQ(_view.FieldOfView(), 76.0f);
}

TEST_F(CamBaseTest, WithoutBlockingASecondRescaleStartsFromTheCurrentFieldOfView) {
    _battle->SetBlockDoubleRescaleFov(false);
    _view.SetFieldOfView(60.0f);
    _battle->RescaleFov(1.0f, 16.0f, AnimationCurve::Linear());
    _app.Step(4);
    _battle->RescaleFov(0.5f, -8.0f, AnimationCurve::Linear());
    _app.Step(4);
    // 68 - 8 = 60; with blocking left on, the view would have ended at 76.
    EXPECT_FLOAT_EQ(_view.FieldOfView(), 60.0f);
}

TEST_F(CameraStage, SetFollowAndPositionReachTheVirtualCamera) {
    _app.Step();
    engine::GameObject& tower = _scene->CreateObject("Tower");
    tower.GetTransform().SetPosition({0, 0, 10});
    _battle->SetFollow(&tower, &tower);
    _battle->SetPosition({1, 2, 3});
    EXPECT_EQ(View(*_battle).Follow(), &tower);
    EXPECT_EQ(View(*_battle).LookAt(), &tower);
    EXPECT_EQ(_battle->Position(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(_battle->GetGameObject().GetTransform().Position(), (engine::Vec3{1, 2, 3}));
}

}  // namespace
