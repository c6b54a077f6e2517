/*
 * Builds a ready-to-run fixture for camera switching tests. The constructor loads one empty scene,
 * gives its main camera the brain and adds four views, each pairing a virtual camera with its kind
 * on one object. Priorities start at 0, 0, 0 and 5, and tests read the outcome through Shown and
 * Priorities. The app owns the runtime, so it is declared first among the members.
 */
#pragma once
// A headless game scene stepping 1/8 s frames with a main camera and its brain, and one virtual
// camera per view (lobby, battle, tower view, chest) each carrying its camera kind.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/HeadlessApp.h"
#include "game/CameraController/BattleCam.h"
#include "game/CameraController/ChestCam.h"
#include "game/CameraController/LobbyCam.h"
#include "game/CameraController/TowerUiViewCam.h"

namespace CameraTesting {

inline constexpr double kFrame = 1.0 / 8.0;

class CameraStage : public ::testing::Test {
protected:
    CameraStage() {
        _runtime.Scenes().AddToBuild("Game", [](engine::Scene&) {});
        _scene = &_runtime.Scenes().LoadScene(0);
        engine::GameObject& main = _scene->CreateObject("Main Camera");
        main.AddComponent<engine::Camera>().SetMain(true);
        _brain = &main.AddComponent<engine::CameraBrain>();
        // A blend of 0 makes a switch a cut, so no frames are spent between two views.
        _brain->SetDefaultBlend(0.0f);

        // The scene's own priorities put the chest view first until a switch happens.
        _lobby = &AddView<Vesk::LobbyCam>("LobbyCam", 0);
        _battle = &AddView<Vesk::BattleCam>("BattleCam", 0);
        _tower = &AddView<Vesk::TowerUiViewCam>("TowerUiViewCam", 0);
        _chest = &AddView<Vesk::ChestCam>("ChestCam", 5);
    }

    // The virtual camera is added before the kind, so it is already on the object when the kind is
    // attached. Call order fixes the position in _camBases.
    template <class Kind>
    Kind& AddView(const char* name, int priority) {
        engine::GameObject& object = _scene->CreateObject(name);
        auto& view = object.AddComponent<engine::VirtualCamera>();
        view.SetPriority(priority);
        auto& camera = object.AddComponent<Kind>();
        _camBases.emplace_back(camera);
        return camera;
    }

    [[nodiscard]] static engine::VirtualCamera& View(const Vesk::CamBase& camera) {
        return *camera.GetComponent<engine::VirtualCamera>();
    }
    [[nodiscard]] engine::VirtualCamera* Shown() const { return _brain->ActiveVirtualCamera(); }
    // Listed in the order the views were added: lobby, battle, tower, chest. Straight after
    // construction that is {0, 0, 0, 5}.
    [[nodiscard]] std::vector<int> Priorities() const {
        std::vector<int> priorities;
        for (const auto& camera : _camBases) {
            priorities.push_back(View(*camera).Priority());
        }
        return priorities;
    }

    engine::HeadlessApp _app{kFrame};
    // Bound from _app, so it must stay declared after it.
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Scene* _scene = nullptr;
    engine::CameraBrain* _brain = nullptr;
    Vesk::LobbyCam* _lobby = nullptr;
    Vesk::BattleCam* _battle = nullptr;
    Vesk::TowerUiViewCam* _tower = nullptr;
    Vesk::ChestCam* _chest = nullptr;
    std::vector<engine::Ref<Vesk::CamBase>> _camBases;
};

}  // namespace CameraTesting
