/*
 * Checks which container holds each service of a running game scene and under which type it can be
 * asked for. Every test builds its own BattleRun and queries the scene container, and the project
 * container where the scope matters. TryResolve gives null for a type that is not registered, so a
 * null result proves that something stays hidden. Comparing addresses proves whether two lookups
 * end at one object or at two.
 */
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
#include "game/Skills/ISkillFactory.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/UI/UIHandler.h"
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

TEST(SceneInstallersTest, TheSkillsInPlayAreOneServiceUnderBothFacesAndEverySkillIsRegistered) {
    BattleRun run(7);
    engine::Container& scene = run.Scene();
    // The cast to the interface gives the address of that base within the manager, so the
    // comparison holds wherever the base sits in the object. Two separate registrations would give
    // different addresses, and skills added through one face would be missing from the other.
    auto& selected = scene.Resolve<Vesk::Vesk_Brimholds::Skills::SelectedSkillsManager>();
    EXPECT_EQ(&scene.Resolve<Vesk::ISelectedSkills>(),
              static_cast<Vesk::ISelectedSkills*>(&selected));
    // The factory is reached only through its interface; the UI root is the scene's object.
    EXPECT_NE(scene.TryResolve<Vesk::Vesk_Brimholds::Skills::ISkillFactory>(), nullptr);
    EXPECT_EQ(scene.TryResolve<Vesk::Vesk_Brimholds::Skills::SkillFactory>(), nullptr);
    EXPECT_EQ(&scene.Resolve<Vesk::Brimholds::UI::UIHandler>(),
              run.Runtime()
                  .Scenes()
                  .GetActiveScene()
                  ->FindObjectOfType<Vesk::Brimholds::UI::UIHandler>());
    // The expected count comes from the enum itself, so a new SkillType member without a
    // registered skill fails here with no number to update.
    EXPECT_EQ(scene.Resolve<Vesk::Vesk_Brimholds::Skills::SkillManager>().GetAllSpell().size(),
              Vesk::Utility::MembersOf<Vesk::Vesk_Brimholds::Skills::SkillType>().size());
}

TEST(SceneInstallersTest, TheCameraControllerIsReachedOnlyAsAWatcher) {
    BattleRun run(7);
    EXPECT_NE(run.Scene().TryResolve<Vesk::IWatcher>(), nullptr);
    EXPECT_EQ(run.Scene().TryResolve<Vesk::CamController>(), nullptr);
}

// Both lookups must succeed, but with different objects. A scene lookup that fell back to the
// project's instance would return the same address twice.
TEST(SceneInstallersTest, TheSceneHasItsOwnPlayerInput) {
    BattleRun run(7);
    EXPECT_NE(&run.Scene().Resolve<Vesk::PlayerInput>(),
              &run.Project().Resolve<Vesk::PlayerInput>());
}

}  // namespace
