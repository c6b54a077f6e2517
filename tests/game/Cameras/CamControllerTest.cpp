/*
 * Drives the controller that chooses among the camera views, both by bus events and by direct
 * calls. Making a kind main gives its views priority 1 and sets the others to 0, and the last view
 * made main is the one that Shake and Rescale act on. A started round selects the battle view and
 * a requested restart the lobby. Priorities are listed in the order lobby, battle, tower, chest,
 * and the chest starts out shown with 5.
 */
#include "game/CameraController/CamController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CameraStage.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using CameraTesting::CameraStage;
using Vesk::BattleCam;
using Vesk::CamController;
using Vesk::ChestCam;
using Vesk::GameEvent;
using Vesk::LobbyCam;
using Vesk::TowerUiViewCam;

class CamControllerTest : public CameraStage {
protected:
    CamControllerTest() { _app.Step(); }

    std::shared_ptr<Vesk::GlobalGameEventBus> _bus = std::make_shared<Vesk::GlobalGameEventBus>();
    // Declared after _bus because it is built with it; it is also destroyed before the fixture
    // lets go of the bus.
    CamController _controller{_camBases, _bus};
};

TEST_F(CamControllerTest, TheBusSwitchesToBattleOnRoundStartedAndToLobbyOnRestart) {
    EXPECT_EQ(Shown(), &View(*_chest));

    // This event must not switch anything: the chest stays on view until the round starts.
    _bus->DispatchEvent(GameEvent::RoundReady);
    _app.Step();
    EXPECT_EQ(Shown(), &View(*_chest));

    _bus->DispatchEvent(GameEvent::RoundStarted);
    _app.Step();
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Shown(), &View(*_battle));

    _bus->DispatchEvent(GameEvent::RoundRequestRestart);
    _app.Step();
    EXPECT_EQ(Priorities(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Shown(), &View(*_lobby));
}

TEST_F(CamControllerTest, AfterDisposeTheBusSwitchesNothing) {
    _controller.Dispose();
    _controller.Dispose();
    _bus->DispatchEvent(GameEvent::RoundStarted);
    _app.Step();
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 0, 5}));
    EXPECT_EQ(Shown(), &View(*_chest));
}

TEST_F(CamControllerTest, SetMainByKindShowsThatViewAlone) {
    struct Case {
        std::string kind;
        std::function<void(CamController&)> setMain;
        std::vector<int> priorities;
        // Index into _camBases, in the same order as the priorities.
        std::size_t shown;
    };
    const std::vector<Case> cases = {
        {"TowerUiViewCam", [](CamController& c) { c.SetMain<TowerUiViewCam>(); }, {0, 0, 1, 0}, 2},
        {"LobbyCam", [](CamController& c) { c.SetMain<LobbyCam>(); }, {1, 0, 0, 0}, 0},
        {"ChestCam", [](CamController& c) { c.SetMain<ChestCam>(); }, {0, 0, 0, 1}, 3},
        {"BattleCam", [](CamController& c) { c.SetMain<BattleCam>(); }, {0, 1, 0, 0}, 1},
    };
    // The cases share one controller, so each step also has to undo the one before it. ChestCam
    // gets 1 like the other kinds, not its starting 5.
    for (const Case& step : cases) {
        SCOPED_TRACE(step.kind);
        step.setMain(_controller);
        _app.Step();
        EXPECT_EQ(Priorities(), step.priorities);
        EXPECT_EQ(Shown(), &View(*_camBases[step.shown]));
    }
}

TEST_F(CamControllerTest, SetFollowReachesOnlyTheCamerasOfTheKind) {
    engine::GameObject& target = _scene->CreateObject("Tower");
    engine::GameObject& aim = _scene->CreateObject("Aim");
    // No camera has been made main yet: following goes by kind and does not need an active camera.
    _controller.SetFollow<BattleCam>(&target, &aim);
    EXPECT_EQ(View(*_battle).Follow(), &target);
    EXPECT_EQ(View(*_battle).LookAt(), &aim);
    // The casts give the list a single element type, which pointers to three different classes
    // could not settle.
    for (const Vesk::CamBase* other :
         {static_cast<Vesk::CamBase*>(_lobby), static_cast<Vesk::CamBase*>(_tower),
          static_cast<Vesk::CamBase*>(_chest)}) {
        EXPECT_EQ(View(*other).Follow(), nullptr) << other->Name();
        EXPECT_EQ(View(*other).LookAt(), nullptr) << other->Name();
    }
}

TEST_F(CamControllerTest, ShakeAndRescaleBeforeAnyMainCameraDoNothing) {
    // The chest is on view through its starting priority, but the controller has made no camera
    // main, so there is nothing to act on.
    _controller.Shake(3.0f, 1.0f);
    _controller.Rescale(1.0f, 20.0f, std::nullopt);
    // Half of both durations: a shake or rescale that had started would still show in the gain and
    // the field of view.
    _app.RunFor(0.5);
    for (const auto& camera : _camBases) {
        EXPECT_FLOAT_EQ(View(*camera).AmplitudeGain(), 0.0f) << camera->Name();
        EXPECT_FLOAT_EQ(View(*camera).FieldOfView(), 60.0f) << camera->Name();
    }
}

TEST_F(CamControllerTest, ShakeAndRescaleActOnTheCameraMadeMainLast) {
    _controller.SetMain<TowerUiViewCam>();
    _controller.SetMain<BattleCam>();
    _controller.Shake(2.0f, 0.5f);
    _controller.Rescale(1.0f, 10.0f, std::nullopt);
    _app.Step();
    EXPECT_FLOAT_EQ(View(*_battle).AmplitudeGain(), 2.0f);
    EXPECT_GT(View(*_battle).FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(View(*_tower).AmplitudeGain(), 0.0f);
    EXPECT_FLOAT_EQ(View(*_tower).FieldOfView(), 60.0f);
}

// Two cameras of one kind: both are shown at the main priority and the later one is active.
TEST_F(CameraStage, SeveralCamerasOfOneKindAreAllMainAndTheLastIsActive) {
    // Added before the controller is built from _camBases, so it is the fifth and last view and
    // the one that ends up active.
    auto& second = AddView<BattleCam>("BattleCam2", 0);
    auto bus = std::make_shared<Vesk::GlobalGameEventBus>();
    CamController controller(_camBases, bus);
    bus->DispatchEvent(GameEvent::RoundStarted);
    controller.Shake(1.5f, 1.0f);
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(View(second).AmplitudeGain(), 1.5f);
    EXPECT_FLOAT_EQ(View(*_battle).AmplitudeGain(), 0.0f);
}

// A destroyed camera is skipped, and the active camera's loss makes shakes do nothing again.
TEST_F(CameraStage, DestroyedCamerasAreSkipped) {
    auto bus = std::make_shared<Vesk::GlobalGameEventBus>();
    CamController controller(_camBases, bus);
    controller.SetMain<BattleCam>();
    _runtime.Destroy(_battle->GetGameObject());
    _app.Step();
    // The camera made main is gone, so the shake must find nothing to act on. _battle must not be
    // used from here on.
    controller.Shake(2.0f, 1.0f);
    // The switch has to pass over the destroyed battle view and still bring up the lobby.
    bus->DispatchEvent(GameEvent::RoundRequestRestart);
    _app.Step();
    EXPECT_EQ(Shown(), &View(*_lobby));
}

}  // namespace
