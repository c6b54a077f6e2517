#include "game/CameraController/CamShaker.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/VirtualCamera.h"
#include "game/Tower/TowerFixture.h"

namespace {

using engine::LogLevel;
using Vesk::CamShaker;

class CamShakerTest : public TowerTesting::TowerFixture {
protected:
    CamShakerTest() {
        engine::GameObject& cameraObject = _scene->CreateObject("BattleCam");
        _view = &cameraObject.AddComponent<engine::VirtualCamera>();
        _cameraObject = &cameraObject;
        _shaker = &_scene->CreateObject("CamShaker").AddComponent<CamShaker>();
        _shaker->SetCamera(engine::Ref<engine::VirtualCamera>(*_view));
        _shaker->Init(*_player.tower);
        Step();
    }

    // Both gains, amplitude first.
    [[nodiscard]] std::pair<float, float> Gains() const {
        return {_view->AmplitudeGain(), _view->FrequencyGain()};
    }
    // Steps 1/8 s frames until the amplitude drops to 0; the frames it took.
    int FramesUntilCalm(int limit = 40) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (_view->AmplitudeGain() == 0.0f) {
                return frame;
            }
        }
        return -1;
    }

    engine::GameObject* _cameraObject = nullptr;
    engine::VirtualCamera* _view = nullptr;
    CamShaker* _shaker = nullptr;
};

using GainPair = std::pair<float, float>;

TEST_F(CamShakerTest, AHitShakesAtFullNoiseForAQuarterSecond) {
    Hit(*_player.tower, 10.0f);
    EXPECT_EQ(Gains(), (GainPair{1.0f, 1.0f}));
    // 0.25 s of scaled time is two frames.
    EXPECT_EQ(FramesUntilCalm(), 2);
    EXPECT_EQ(Gains(), (GainPair{0.0f, 0.0f}));
}

TEST_F(CamShakerTest, HitsDuringTheShakeAndCooldownDoNothing) {
    Hit(*_player.tower, 10.0f);
    ASSERT_EQ(FramesUntilCalm(), 2);
    // Within the 1 s cooldown another hit is ignored.
    Step(4);
    Hit(*_player.tower, 10.0f);
    EXPECT_EQ(Gains(), (GainPair{0.0f, 0.0f}));

    // Once 1.25 s have passed since the first hit, the next one shakes again.
    Step(5);
    Hit(*_player.tower, 10.0f);
    EXPECT_EQ(Gains(), (GainPair{1.0f, 1.0f}));
}

TEST_F(CamShakerTest, DamageToTheEnemyTowerNeverShakes) {
    Hit(*_enemy.tower, 10.0f);
    EXPECT_EQ(Gains(), (GainPair{0.0f, 1.0f}));
}

TEST_F(CamShakerTest, APauseHoldsTheShake) {
    Hit(*_player.tower, 10.0f);
    _app.GetTime().SetTimeScale(0.0f);
    Step(20);
    EXPECT_EQ(Gains(), (GainPair{1.0f, 1.0f}));
    _app.GetTime().SetTimeScale(1.0f);
    EXPECT_EQ(FramesUntilCalm(), 2);
}

TEST_F(CamShakerTest, ChangeShakeValueSetsBothGains) {
    _shaker->ChangeShakeValue(0.4f);
    EXPECT_EQ(Gains(), (GainPair{0.4f, 0.4f}));
}

// The camera goes away mid-shake: the routine logs, stops, and leaves the shaker ready, so the
// next hit runs it again (and logs again) instead of being ignored for good.
TEST_F(CamShakerTest, AShakeWhoseCameraIsGoneFreesTheShaker) {
    engine::LogCapture log;
    Hit(*_player.tower, 10.0f);
    _runtime.Destroy(*_cameraObject);
    Step(3);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    Hit(*_player.tower, 10.0f);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CamShaker 'CamShaker': its camera is gone"));
}

TEST_F(CamShakerTest, ADestroyedShakerStopsListening) {
    _runtime.Destroy(_shaker->GetGameObject());
    Step();
    Hit(*_player.tower, 10.0f);
    EXPECT_EQ(Gains(), (GainPair{0.0f, 1.0f}));
}

}  // namespace
