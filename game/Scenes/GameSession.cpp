/*
 * Opens a playable run on a data folder and controls which scene loads. The constructor locks the
 * folder, binds and builds the project container, checks that the save may be written, then
 * registers the two scenes. Those scenes read the core settings and the unattended flag through
 * callbacks into the session, so values set after construction still reach them. On destruction,
 * pending saves are flushed while the folder is still locked.
 */
#include "game/Scenes/GameSession.h"

#include "engine/storage/DataPaths.h"
#include "engine/storage/SaveFile.h"
#include "game/AdsConfig.h"
#include "game/Analytics/LogAnalytics.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/CoreStart.h"
#include "game/Installers/ProjectInstaller.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Scenes/BootstrapScene.h"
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
    // Handing the same reference back lets the folder be created inside the initializer of _lock,
    // the first member, before any other member is set up.
    return folder;
}

}  // namespace

GameSession::GameSession(engine::Runtime& runtime, engine::Resources resources,
                         const std::filesystem::path& dataFolder,
                         engine::AtomicFile::ByteWriter saveWriter,
                         std::shared_ptr<engine::AdsSdk> adsSdk)
    : _lock(Created(dataFolder)),
      _runtime(runtime),
      _resources(std::move(resources)),
      _cache(_resources),
      _project(std::make_unique<engine::Container>()) {
    const engine::DataPaths paths(dataFolder);
    std::shared_ptr<Brimholds::Data::GameBalance> balance =
        Brimholds::Data::GameBalance::Load(_cache);
    ProjectInstaller::References references{
        .Balance = balance,
        .SpellBuyConfig = balance->SkillBuyConfig(),
        .SpellCollectionConfig = Vesk_Brimholds::Skills::SkillCollectionConfig::Load(_cache),
        .SaveFile = std::make_shared<engine::SaveFile>(paths.SaveFilePath(), std::move(saveWriter)),
        .AnalyticsFile = paths.File(Analytics::LogAnalytics::kEventsFileName),
        .Ads = _cache.Get<AdsConfig>(AdsConfig::kAssetName),
        .AdsSdk = std::move(adsSdk)};
    ProjectInstaller(_runtime, _resources, std::move(references)).InstallBindings(*_project);
    _project->Build();
    _saves = _project->ResolveShared<SaveRepositoryManager>();
    // Throwing here skips the destructor, because construction never finished, so its Flush cannot
    // write over the newer file. The members already built are destroyed and the folder lock goes
    // with them.
    if (const std::optional<std::string>& reason = _saves->WriteBlockReason()) {
        throw std::out_of_range(
            fmt::format("{} ({}: {}); the file is left as it is",
                        Brimholds::Saves::Repositories::SaveRepositoryBase::kVersionTooNew,
                        _saves->Path().string(), *reason));
    }

    // The callbacks capture this and read the member when called, so Boot and SetUnattended may
    // run after the scenes are registered.
    const int bootstrap = BootstrapScene::AddToBuild(_runtime, *_project, _resources,
                                                     [this] { return _coreSettings; });
    const int game =
        GameScene::AddToBuild(_runtime, *_project, _resources, [this] { return _unattended; });
    // Boot, LoadGameScene and GameScene address scenes by these constants, so a scene registered
    // earlier would shift the indices and make them load the wrong one.
    if (bootstrap != kBootstrapSceneIndex || game != kGameSceneIndex) {
        throw std::logic_error("GameSession: the runtime's build list was not empty");
    }
}

// The body runs before any member is destroyed, and _lock, declared first, is released last. The
// result of the flush is dropped, as a destructor has no caller to report to.
GameSession::~GameSession() {
    (void)_saves->Flush();
}

engine::Scene* GameSession::GameScene() const {
    return _runtime.Scenes().GetSceneByBuildIndex(kGameSceneIndex);
}

engine::Container* GameSession::SceneContainer() const {
    engine::Scene* scene = GameScene();
    if (scene == nullptr) {
        return nullptr;
    }
    SceneContext* context = scene->FindObjectOfType<SceneContext>();
    return context != nullptr ? &context->Container() : nullptr;
}

bool GameSession::Boot() {
    // The settings are stored before the load, since the bootstrap scene reads them through its
    // callback. The scene is loaded even when they are null.
    _coreSettings = CoreStart::BeforeSceneLoad(_cache);
    _runtime.Scenes().LoadScene(kBootstrapSceneIndex);
    return _coreSettings != nullptr;
}

engine::Scene& GameSession::LoadGameScene() {
    return _runtime.Scenes().LoadScene(kGameSceneIndex);
}

}  // namespace Vesk::Scenes
