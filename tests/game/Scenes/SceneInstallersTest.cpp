#include "BattleRun.h"

#include <gtest/gtest.h>

#include "game/CameraController/CamController.h"
#include "game/CameraController/IWatcher.h"
#include "game/Core/PlayerInput.h"
#include "game/Data/LevelData.h"
#include "game/Level/Level.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/Player.h"
#include "game/Players/PlayersContainer.h"
#include "game/Unit/UnitsManager.h"

namespace {

using BattleTesting::BattleRun;

TEST(SceneInstallersTest, TheSceneServicesLiveInTheSceneContainer) {
    BattleRun run(7);
    engine::Container& scene = run.Scene();

    EXPECT_NE(scene.TryResolve<Vesk::Level>(), nullptr);
    EXPECT_NE(scene.TryResolve<Vesk::UnitsManager>(), nullptr);
    EXPECT_NE(scene.TryResolve<Vesk::Brimholds::Data::LevelData>(), nullptr);
    EXPECT_NE(scene.TryResolve<Vesk::Player>(), nullptr);
    EXPECT_NE(scene.TryResolve<Vesk::EnemyAI>(), nullptr);
    EXPECT_NE(scene.TryResolve<Vesk::PlayersContainer>(), nullptr);
    // None of them leaks into the project scope.
    EXPECT_EQ(run.Project().TryResolve<Vesk::Level>(), nullptr);
    EXPECT_EQ(run.Project().TryResolve<Vesk::Player>(), nullptr);
}

TEST(SceneInstallersTest, TheCameraControllerIsReachedOnlyAsAWatcher) {
    BattleRun run(7);
    EXPECT_NE(run.Scene().TryResolve<Vesk::IWatcher>(), nullptr);
    EXPECT_EQ(run.Scene().TryResolve<Vesk::CamController>(), nullptr);
}

TEST(SceneInstallersTest, TheSceneHasItsOwnPlayerInput) {
    BattleRun run(7);
    EXPECT_NE(&run.Scene().Resolve<Vesk::PlayerInput>(),
              &run.Project().Resolve<Vesk::PlayerInput>());
}

}  // namespace
