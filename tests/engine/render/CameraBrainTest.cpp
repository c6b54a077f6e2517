/*
 * Checks how a camera brain picks one of several virtual cameras and moves the real camera to it.
 * BrainStage builds a scene with a main camera, its brain and two views, lobby at priority 10 and
 * battle at 5, so the lobby is shown first. The tests then change priorities, enabled states,
 * targets or noise and step the app, since the brain's choice and the camera's pose are read after
 * a step. Exact comparisons of position are deliberate where a pose must be reached or held
 * without drift.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::Camera;
using engine::CameraBrain;
using engine::Quat;
using engine::Vec3;
using engine::VirtualCamera;
using render_testing::Near;

const Vec3 kLobbyPosition{0, 20, -22};
const Vec3 kBattlePosition{6, 12, -10};

// A main camera with a brain and two views, in a scene of its own.
struct BrainStage {
    // AddToBuild must come before LoadScene(0), which loads by index. The pointers kept here refer
    // to objects in the scene, so they are usable only while app lives.
    BrainStage() {
        app.GetRuntime().Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        scene = &app.GetRuntime().Scenes().LoadScene(0);
        engine::GameObject& main = scene->CreateObject("Main Camera");
        camera = &main.AddComponent<Camera>();
        camera->SetMain(true);
        brain = &main.AddComponent<CameraBrain>();
        lobby = &AddView("LobbyCam", kLobbyPosition, 40.0f, 10);
        battle = &AddView("BattleCam", kBattlePosition, 70.0f, 5);
    }

    VirtualCamera& AddView(const char* name, Vec3 position, float fieldOfView, int priority) {
        engine::GameObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        // Both views pitch by the same 40 degrees, so a blend between them shows in position and
        // field of view but not in direction.
        object.GetTransform().SetRotation(Quat::Euler({40.0f, 0.0f, 0.0f}));
        auto& view = object.AddComponent<VirtualCamera>();
        view.SetFieldOfView(fieldOfView);
        view.SetPriority(priority);
        return view;
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* lobby = nullptr;
    VirtualCamera* battle = nullptr;
};

class CameraBrainTest : public ::testing::Test {
protected:
    Vec3 CameraPosition() const { return camera->GetTransform().Position(); }
    engine::GameObject& Create(const char* name, Vec3 position) {
        engine::GameObject& object = stage.scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Members are initialised in the order they are declared, so stage must stay first: the
    // reference and the pointers below are read from it.
    BrainStage stage;
    engine::HeadlessApp& app = stage.app;
    Camera* camera = stage.camera;
    CameraBrain* brain = stage.brain;
    VirtualCamera* lobby = stage.lobby;
    VirtualCamera* battle = stage.battle;
};

TEST_F(CameraBrainTest, FirstViewIsCutTo) {
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), lobby);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), kLobbyPosition);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
}

TEST_F(CameraBrainTest, HigherPriorityTakesOverWithABlend) {
    app.Step();
    battle->SetPriority(20);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), battle);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), kLobbyPosition) << "the blend starts from what was shown";

    // The step after the priority change only starts the blend, so these seven carry the motion.
    // The views are sqrt(36 + 64 + 144), about 15.6 units apart, which puts the accepted range
    // between roughly 3.1 and 12.5 units from the lobby.
    app.Step(7);
    ASSERT_TRUE(brain->IsBlending());
    const float travelled = Vec3::Distance(CameraPosition(), kLobbyPosition);
    const float whole = Vec3::Distance(kBattlePosition, kLobbyPosition);
    EXPECT_GT(travelled, 0.2f * whole);
    EXPECT_LT(travelled, 0.8f * whole);
    EXPECT_GT(camera->FieldOfView(), 40.0f);
    EXPECT_LT(camera->FieldOfView(), 70.0f);

    app.RunFor(0.3);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), kBattlePosition);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 70.0f);
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), battle->GetTransform().Forward(), 1e-5f));
}

TEST_F(CameraBrainTest, BlendEasesInAndOut) {
    app.Step();
    battle->SetPriority(20);
    std::vector<float> steps;
    Vec3 previous = CameraPosition();
    // Each entry is the distance covered in one step, so the list is a speed profile. steps[0]
    // belongs to the step that starts the blend and is not compared; the later pairs set a step
    // near each end against one near the middle.
    while (steps.size() < 16) {
        app.Step();
        steps.push_back(Vec3::Distance(CameraPosition(), previous));
        previous = CameraPosition();
    }
    EXPECT_LT(steps[1], steps[7]) << "slow start";
    EXPECT_LT(steps[14], steps[8]) << "slow end";
}

TEST_F(CameraBrainTest, ZeroBlendCuts) {
    brain->SetDefaultBlend(0.0f);
    app.Step();
    battle->SetPriority(20);
    app.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), kBattlePosition);
}

TEST_F(CameraBrainTest, TiesGoToTheMostRecentlyActivated) {
    // This equals the lobby's priority of 10, so priority alone no longer decides.
    battle->SetPriority(10);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), battle) << "its priority changed after the lobby's";

    // No step runs between the two calls, so turning the view off and on again is enough to count
    // as a fresh activation.
    lobby->SetEnabled(false);
    lobby->SetEnabled(true);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), lobby) << "re-enabled last";
}

TEST_F(CameraBrainTest, DisabledOrInactiveViewsAreNotShown) {
    app.Step();
    lobby->GetGameObject().SetActive(false);
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), battle);

    battle->SetEnabled(false);
    // Read before the next step, so it holds the last pose shown while a view was still live.
    const Vec3 shown = CameraPosition();
    app.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), shown) << "with no live view the camera stays put";
}

TEST_F(CameraBrainTest, FollowAndLookAtTargets) {
    engine::GameObject& tower = Create("Tower", {3, 0, 8});
    engine::GameObject& rig = Create("Rig", {-2, 0, -4});
    lobby->SetFollow(&rig);
    lobby->SetFollowOffset({0, 10, -6});
    lobby->SetLookAt(&tower);
    app.Step();
    // The rig at (-2, 0, -4) plus the offset (0, 10, -6) gives (-2, 10, -10), reached in a single
    // step without lag.
    EXPECT_EQ(CameraPosition(), (Vec3{-2, 10, -10}));
    const Vec3 toTower = (Vec3{3, 0, 8} - CameraPosition()).Normalized();
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), toTower, 1e-4f));

    rig.GetTransform().SetPosition({4, 0, -4});
    app.Step();
    EXPECT_EQ(CameraPosition(), (Vec3{4, 10, -10}));

    rig.Destroy();
    // Following must leave the view's own pose intact, because that is what the camera returns to
    // once the rig is gone.
    app.Step(2);
    EXPECT_EQ(CameraPosition(), kLobbyPosition) << "a lost target falls back to the view's pose";
}

TEST_F(CameraBrainTest, NoiseShakesAroundThePoseAndRepeats) {
    lobby->SetAmplitudeGain(1.0f);
    std::vector<Vec3> shaken;
    for (int frame = 0; frame < 20; ++frame) {
        app.Step();
        shaken.push_back(CameraPosition());
    }
    // With a gain of 1, an offset that stays within the amplitude on each axis can be no longer
    // than the amplitude vector itself. The small extra allows for rounding.
    const float reach = VirtualCamera::NoiseProfile{}.positionAmplitude.Magnitude();
    bool moved = false;
    for (const Vec3 position : shaken) {
        EXPECT_LE(Vec3::Distance(position, kLobbyPosition), reach + 1e-4f);
        moved = moved || position != shaken.front();
    }
    EXPECT_TRUE(moved);

    // A second run of the same scene shakes exactly the same way.
    BrainStage replay;
    replay.lobby->SetAmplitudeGain(1.0f);
    for (const Vec3 position : shaken) {
        replay.app.Step();
        EXPECT_EQ(replay.camera->GetTransform().Position(), position);
    }

    lobby->SetAmplitudeGain(0.0f);
    app.Step();
    EXPECT_EQ(CameraPosition(), kLobbyPosition);
}

TEST_F(CameraBrainTest, ZeroFrequencyHoldsTheShake) {
    lobby->SetAmplitudeGain(1.0f);
    app.Step(3);
    lobby->SetFrequencyGain(0.0f);
    // One step passes with the frequency already at zero before the pose is recorded, so the five
    // that follow compare like with like.
    app.Step();
    const Vec3 held = CameraPosition();
    app.Step(5);
    EXPECT_EQ(CameraPosition(), held);
}

}  // namespace
