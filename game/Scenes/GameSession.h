#pragma once
// One run of the game over a data folder: the folder locked for the run, the designer data read
// once (one object per asset), the project container bound over the save file there, and the
// build list: the bootstrap scene at index 0 and the game scene at index 1. Boot starts the run
// the way the application does (the start hook, then the bootstrap scene, which loads the game
// scene behind the splash); tests may load the game scene directly. Changes a failed write left
// in memory are written once more when the session ends. The runtime must outlive the session;
// the session must outlive every frame it runs.

#include "engine/ads/AdsSdk.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"
#include "game/Configs/AssetCache.h"
#include "game/Core/CoreSettings.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Vesk {
class SaveRepositoryManager;
}  // namespace Vesk

namespace Vesk::Scenes {

class GameSession {
public:
    static constexpr int kBootstrapSceneIndex = 0;
    static constexpr int kGameSceneIndex = 1;

    // Throws engine::FolderInUseError when another session (in this process or another) holds
    // the folder, before anything in it is read; engine::AssetError naming a malformed asset;
    // std::out_of_range starting "The current save version exceeds the data structure version"
    // when the save file holds a record of a newer build, which is then left untouched. The
    // writer puts the save file's bytes on disk (tests pass one that fails); the ad SDK is the
    // local stand-in unless one is given. The runtime's build list must be empty.
    GameSession(engine::Runtime& runtime, engine::Resources resources,
                const std::filesystem::path& dataFolder,
                engine::AtomicFile::ByteWriter saveWriter = engine::AtomicFile::WriteAll,
                std::shared_ptr<engine::AdsSdk> adsSdk = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    [[nodiscard]] engine::Container& Project() { return *_project; }
    // The loaded game scene, or null.
    [[nodiscard]] engine::Scene* GameScene() const;
    // The loaded game scene's container, or null.
    [[nodiscard]] engine::Container* SceneContainer() const;
    // Whether nobody can tap (headless and screenshot runs): the game plays by itself.
    [[nodiscard]] bool Unattended() const { return _unattended; }

    // Set before the game scene loads.
    void SetUnattended(bool unattended) { _unattended = unattended; }
    // Runs the start hook and loads the bootstrap scene; its start-up runs from the next frame
    // on and loads the game scene. False when the core settings are missing: then nothing else
    // loads. Throws engine::AssetError naming the field of malformed core settings.
    bool Boot();
    // Loads the game scene alone; it goes live with the next frame.
    engine::Scene& LoadGameScene();

private:
    engine::FolderLock _lock;
    engine::Runtime& _runtime;
    engine::Resources _resources;
    Brimholds::Data::AssetCache _cache;
    std::unique_ptr<engine::Container> _project;
    std::shared_ptr<SaveRepositoryManager> _saves;
    std::shared_ptr<const CoreSettings> _coreSettings;
    bool _unattended = false;
};

}  // namespace Vesk::Scenes
