// The game scene's entry point: its services checked in order, and the scene set up once when it
// starts (every skill registered, tables to the level, towers placed, the lobby shown, camera
// shake on the player's tower, input on, the first round ready).

#include "game/Level/EntryPoint.h"

#include "LevelFixture.h"
#include "game/Skills/SkillsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/VirtualCamera.h"
#include "engine/resources/Resources.h"
#include "game/CameraController/CamShaker.h"
#include "game/Core/PlayerInput.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/UIHandler.h"
#include "game/Utility/ArgumentNullError.h"

namespace level_testing {
namespace {

// Adds to the level fixture what the entry point needs beyond it: the UI handler with a start
// panel, the input wrapper and a skills world.
class EntryPointTest : public LevelFixture {
protected:
    EntryPointTest() {
        _entryPoint = &_scene->CreateObject("EntryPoint").AddComponent<Vesk::EntryPoint>();
        engine::GameObject& start = _scene->CreateObject("Start");
        // The panel's object is inactive from the start, so finding the panel shown later proves
        // that starting the scene showed it.
        start.SetActive(false);
        _start = &start.AddComponent<Vesk::Brimholds::UI::StartPanel>();
        // The handler is already there, although it is declared further down: member initializers
        // run before this body.
        _uiHandler->SetPanels({_start});
    }

    // Passes every service. Tests call it once the scene is prepared and before the first step.
    void Construct() {
        _entryPoint->Construct(balance, level, engine::Ref<Vesk::PlayersContainer>(_container),
                               _input, _uiHandler, _skills.registry, _skills.creator);
    }

    Vesk::EntryPoint* _entryPoint = nullptr;
    Vesk::Brimholds::UI::StartPanel* _start = nullptr;
    Vesk::Brimholds::UI::UIHandler* _uiHandler =
        &_scene->CreateObject("UIHandler").AddComponent<Vesk::Brimholds::UI::UIHandler>();
    std::shared_ptr<Vesk::PlayerInput> _input =
        std::make_shared<Vesk::PlayerInput>(_runtime, engine::Resources());
    // Must stay below _uiHandler, which its initializer uses.
    skills_testing::SkillsWorld _skills{"",
                                        engine::Ref<Vesk::Brimholds::UI::UIHandler>(_uiHandler)};
};

TEST_F(EntryPointTest, TheFirstMissingServiceIsNamed) {
    // Each row leaves out the named service and every one after it, in the checking order.
    const std::vector<std::string> order = {"balance",  "spellManager",        "spellCreator",
                                            "level",    "charactersContainer", "playerInput",
                                            "uIHandler"};
    // With missing = 2, balance and spellManager are given while spellCreator and all after it are
    // null, so the error must name spellCreator. A check done out of order would report a later
    // name.
    for (std::size_t missing = 0; missing < order.size(); ++missing) {
        SCOPED_TRACE(order[missing]);
        const auto given = [missing](std::size_t index) { return index < missing; };
        try {
            // The indexes follow the checking order and not the parameter order: level is the
            // second argument but has index 3.
            _entryPoint->Construct(
                given(0) ? balance : nullptr, given(3) ? level : nullptr,
                given(4) ? engine::Ref<Vesk::PlayersContainer>(_container) : nullptr,
                given(5) ? _input : nullptr,
                given(6) ? engine::Ref<Vesk::Brimholds::UI::UIHandler>(_uiHandler) : nullptr,
                given(1) ? _skills.registry : nullptr, given(2) ? _skills.creator : nullptr);
            ADD_FAILURE() << "no error";
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), order[missing]);
        }
    }
    // Only the last one missing.
    try {
        // Here playerInput alone is null and the UI handler after it is present, so the check does
        // not depend on the later services being absent too.
        _entryPoint->Construct(balance, level, engine::Ref<Vesk::PlayersContainer>(_container),
                               nullptr, _uiHandler, _skills.registry, _skills.creator);
        ADD_FAILURE() << "no error";
    } catch (const Vesk::Utility::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "playerInput");
    }
}

TEST_F(EntryPointTest, SceneStartSetsTheBattlefieldUpAndMakesTheFirstRoundReady) {
    engine::GameObject& playerSpawn = _scene->CreateObject("PlayerSpawnPoint");
    playerSpawn.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    engine::GameObject& enemySpawn = _scene->CreateObject("EnemySpawnPoint");
    enemySpawn.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    // Set before the scene starts, since the towers are moved to these points during the start.
    _container->SetSpawnPoints(playerSpawn.TransformRef(), enemySpawn.TransformRef());
    auto& camera = _scene->CreateObject("BattleCam").AddComponent<engine::VirtualCamera>();
    auto& shaker = _scene->CreateObject("CamShaker").AddComponent<Vesk::CamShaker>();
    shaker.SetCamera(engine::Ref<engine::VirtualCamera>(camera));
    _entryPoint->SetCamShaker(engine::Ref<Vesk::CamShaker>(shaker));
    // Chosen before the start because the enemy tower takes its health from the current level; the
    // check below reads the config for level 2.
    profile->SetCurrentLevel(2);

    Construct();
    // The start happens within these steps, so Construct has to come first. The further frames
    // would show a setup that runs again.
    Step(3);

    EXPECT_EQ(_skills.registry->GetAllSpell().size(),
              _skills.profile.skillCollection->Spells().size())
        << "every skill of the collection is registered";

    // The whole journal is compared: a second RoundReady during the three frames, or any other
    // entry, would fail.
    EXPECT_EQ(journal, std::vector<std::string>{"RoundReady"});
    EXPECT_EQ(State(), RoundState::ReadyToStart);
    EXPECT_EQ(environments, std::vector<std::string>{balance->Environment()->Environments()[0]});
    EXPECT_EQ(level->LevelBalances().size(), balance->Levels().size());
    // Both positions are compared with their spawn points, 40 units apart along z, so swapped
    // sides would be noticed.
    EXPECT_EQ(_player.tower->GetTransform().Position(), playerSpawn.GetTransform().Position());
    EXPECT_EQ(_enemy.tower->GetTransform().Position(), enemySpawn.GetTransform().Position());
    EXPECT_EQ(_enemy.tower->Health()->InitialHealth(),
              static_cast<float>(balance->Environment()->GetConfigByGameLevel(2).Health));
    EXPECT_TRUE(_input->asset().Enabled());
    EXPECT_TRUE(_start->IsShown()) << "the UI root shows the lobby";

    // The camera was handed to the shaker and the shaker to the entry point, but nothing here ties
    // them to the tower. The hit moves the camera's gain only if the start made that link.
    Hit(*_player.tower, 10.0f);
    EXPECT_EQ(camera.AmplitudeGain(), 1.0f) << "the shaker follows the player's tower";
}

}  // namespace
}  // namespace level_testing
