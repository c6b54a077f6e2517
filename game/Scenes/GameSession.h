#pragma once
// One run of the game over a data folder: the designer data read once, the project container
// bound over the save file there, and the game scene added to the build list and loaded. The
// runtime must outlive the session; the session must outlive every frame it runs.

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <memory>

namespace Vesk::Scenes {

class GameSession {
public:
    // Throws engine::AssetError naming a malformed asset.
    GameSession(engine::Runtime& runtime, engine::Resources resources,
                const std::filesystem::path& dataFolder);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    [[nodiscard]] engine::Container& Project() { return *_project; }
    // Null before LoadGameScene.
    [[nodiscard]] engine::Scene* GameScene() const { return _gameScene; }
    // The loaded game scene's container; null before LoadGameScene.
    [[nodiscard]] engine::Container* SceneContainer() const;

    // Loads the game scene; it goes live with the next frame.
    engine::Scene& LoadGameScene();

private:
    engine::Runtime& _runtime;
    engine::Resources _resources;
    std::unique_ptr<engine::Container> _project;
    engine::Scene* _gameScene = nullptr;
};

}  // namespace Vesk::Scenes
