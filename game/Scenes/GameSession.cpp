#include "game/Scenes/GameSession.h"

#include "engine/storage/DataPaths.h"
#include "engine/storage/SaveFile.h"
#include "game/Analytics/LogAnalytics.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/GameBalance.h"
#include "game/Installers/ProjectInstaller.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SceneContext.h"
#include "game/Skills/SkillCollectionConfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vesk::Scenes {

namespace {

// The folder exists before it is locked.
const std::filesystem::path& Created(const std::filesystem::path& folder) {
    (void)engine::DataPaths(folder);
    return folder;
}

}  // namespace

GameSession::GameSession(engine::Runtime& runtime, engine::Resources resources,
                         const std::filesystem::path& dataFolder,
                         engine::AtomicFile::ByteWriter saveWriter)
    : _lock(Created(dataFolder)),
      _runtime(runtime),
      _resources(std::move(resources)),
      _project(std::make_unique<engine::Container>()) {
    const engine::DataPaths paths(dataFolder);
    Brimholds::Data::AssetCache cache(_resources);
    std::shared_ptr<Brimholds::Data::GameBalance> balance =
        Brimholds::Data::GameBalance::Load(cache);
    ProjectInstaller::References references{
        .Balance = balance,
        .SpellBuyConfig = balance->SkillBuyConfig(),
        .SpellCollectionConfig = Vesk_Brimholds::Skills::SkillCollectionConfig::Load(cache),
        .SaveFile = std::make_shared<engine::SaveFile>(paths.SaveFilePath(), std::move(saveWriter)),
        .AnalyticsFile = paths.File(Analytics::LogAnalytics::kEventsFileName)};
    ProjectInstaller(_runtime, _resources, std::move(references)).InstallBindings(*_project);
    _project->Build();
    _saves = _project->ResolveShared<SaveRepositoryManager>();
    if (const std::optional<std::string>& reason = _saves->WriteBlockReason()) {
        throw std::out_of_range(
            fmt::format("{} ({}: {}); the file is left as it is",
                        Brimholds::Saves::Repositories::SaveRepositoryBase::kVersionTooNew,
                        _saves->Path().string(), *reason));
    }
}

GameSession::~GameSession() {
    (void)_saves->Flush();
}

engine::Container* GameSession::SceneContainer() const {
    if (_gameScene == nullptr) {
        return nullptr;
    }
    SceneContext* context = _gameScene->FindObjectOfType<SceneContext>();
    return context != nullptr ? &context->Container() : nullptr;
}

engine::Scene& GameSession::LoadGameScene() {
    const int index = GameScene::AddToBuild(_runtime, *_project, _resources);
    _gameScene = &_runtime.Scenes().LoadScene(index);
    return *_gameScene;
}

}  // namespace Vesk::Scenes
