#pragma once
// One run of the game over a data folder: the folder locked for the run, the designer data read
// once, the project container bound over the save file there, and the game scene added to the
// build list and loaded. Changes a failed write left in memory are written once more when the
// session ends. The runtime must outlive the session; the session must outlive every frame it
// runs.

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Vesk {
class SaveRepositoryManager;
}  // namespace Vesk

namespace Vesk::Scenes {

class GameSession {
public:
    // Throws engine::FolderInUseError when another session (in this process or another) holds
    // the folder, before anything in it is read; engine::AssetError naming a malformed asset;
    // std::out_of_range starting "The current save version exceeds the data structure version"
    // when the save file holds a record of a newer build, which is then left untouched. The
    // writer puts the save file's bytes on disk (tests pass one that fails).
    GameSession(engine::Runtime& runtime, engine::Resources resources,
                const std::filesystem::path& dataFolder,
                engine::AtomicFile::ByteWriter saveWriter = engine::AtomicFile::WriteAll);
    ~GameSession();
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
    engine::FolderLock _lock;
    engine::Runtime& _runtime;
    engine::Resources _resources;
    std::unique_ptr<engine::Container> _project;
    std::shared_ptr<SaveRepositoryManager> _saves;
    engine::Scene* _gameScene = nullptr;
};

}  // namespace Vesk::Scenes
