#include "game/Installers/LevelInstaller.h"

#include "game/CameraController/CamController.h"
#include "game/CameraController/IWatcher.h"
#include "game/Core/PlayerInput.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/LevelData.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/DynamicDiff/DynamicDiff.h"
#include "game/GameSettings.h"
#include "game/Level/Level.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/PlayersContainer.h"
#include "game/RoundReward/CurrencySelector.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Unit/UnitsManager.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

namespace {

using engine::Container;
using namespace Brimholds::Data;
using Brimholds::Saves::Repositories::TowerUpgradeSaveRepository;
using namespace Vesk_Brimholds::RoundReward;

// The tower level counter starts again at 1; the track levels stay.
void ResetCurrentTowerLevel(TowerUpgradeSaveRepository& repository) {
    Brimholds::Saves::Data::TowerUpgradeSaveData record = repository.Load();
    record.TowerUpgradeCount = Brimholds::Saves::Data::TowerUpgradeSaveData::START_TOWER_LEVEL;
    repository.Save(record);
}

}  // namespace

LevelInstaller::LevelInstaller(engine::Runtime& runtime, engine::Resources resources,
                               References references)
    : _runtime(&runtime), _resources(std::move(resources)), _references(std::move(references)) {
    if (!_references.Templates) {
        throw Utility::ArgumentNullError("templates");
    }
    if (!_references.UiHandler) {
        throw Utility::ArgumentNullError("uiHandler");
    }
}

void LevelInstaller::InstallBindings(Container& container) const {
    DynamicDiff::Create(*_runtime);
    container.BindSingleton<IWatcher>([](Container& c) {
        return std::make_shared<CamController>(c.Resolve<SceneCameras>().Cameras,
                                               c.ResolveShared<GlobalGameEventBus>());
    });
    container.BindSingleton<UnitsManager>([](Container& c) {
        return std::make_shared<UnitsManager>(c.Resolve<GameBalance>(), c.Resolve<PlayerSave>());
    });
    container.BindInstance(std::make_shared<SceneCameras>(_references.BaseCams));
    WakeUpWhenBuilt(container);
    BindLevelData(container);
    BindLevel(container);
    BindPlayerInput(container);
    BindUIHandler(container);
    BindRewards(container);
    container.BindInstance(_references.Templates);
}

void LevelInstaller::BindLevelData(Container& container) const {
    container.BindSingleton<LevelData>([](Container& c) {
        return std::make_shared<LevelData>(c.ResolveShared<engine::SaveFile>());
    });
}

void LevelInstaller::BindLevel(Container& container) const {
    container.BindSingleton<Level>([runtime = _runtime](Container& c) {
        auto level = std::make_shared<Level>(*runtime);
        Level::Links links;
        links.ResetRoundRewards = [rewards = c.ResolveShared<RewardManager>(),
                                   selected = c.ResolveShared<SelectedCurrencyController>(),
                                   selector = c.ResolveShared<CurrencySelector>()] {
            rewards->ResetValues();
            selected->ResetValues();
            (void)selector->Select();
        };
        links.ResetCurrentTowerLevel = [repository =
                                            c.ResolveShared<TowerUpgradeSaveRepository>()] {
            ResetCurrentTowerLevel(*repository);
        };
        links.CreateEnvironment = [&templates = c.Resolve<Scenes::BattleTemplates>(),
                                   runtime](const std::string& name) {
            engine::GameObject& environment = runtime->Instantiate(templates.Template(name));
            return engine::Ref<Brimholds::EnvironmentSwitcher>(
                environment.GetComponent<Brimholds::EnvironmentSwitcher>());
        };
        level->Construct(c.ResolveShared<GlobalGameEventBus>(), c.ResolveShared<PlayerSave>(),
                         engine::Ref<PlayersContainer>(&c.Resolve<PlayersContainer>()),
                         c.ResolveShared<Utility::RoundDataManager>(), std::move(links));
        return level;
    });
}

void LevelInstaller::BindPlayerInput(Container& container) const {
    container.BindSingleton<PlayerInput>([runtime = _runtime, resources = _resources](Container&) {
        return std::make_shared<PlayerInput>(*runtime, resources);
    });
}

void LevelInstaller::BindUIHandler(Container& container) const {
    container.BindInstance(*_references.UiHandler);
}

void LevelInstaller::BindRewards(Container& container) const {
    container.BindSingleton<RoundRewardConfig>(
        [](Container& c) { return c.Resolve<GameBalance>().RoundReward(); });
    container.BindSingleton<RewardCalculator>([runtime = _runtime](Container& c) {
        return std::make_shared<RewardCalculator>(c.ResolveShared<RoundRewardConfig>(),
                                                  runtime->GetRandom());
    });
    container.BindSingleton<RewardChestCalculator>([](Container& c) {
        return std::make_shared<RewardChestCalculator>(c.ResolveShared<RoundRewardConfig>());
    });
    container.BindSingleton<RewardManager>([](Container& c) {
        return std::make_shared<RewardManager>(
            c.ResolveShared<RewardCalculator>(), c.ResolveShared<RewardChestCalculator>(),
            c.ResolveShared<EnemyAI>(),
            c.ResolveShared<Vesk_Brimholds::Skills::ResourceController>(),
            c.ResolveShared<SelectedCurrencyController>());
    });
    container.BindSingleton<SelectedCurrencyController>();
    container.BindSingleton<CurrencySelector>([](Container& c) {
        return std::make_shared<CurrencySelector>(c.ResolveShared<SelectedCurrencyController>(),
                                                  c.ResolveShared<RoundRewardConfig>(),
                                                  c.ResolveShared<GeneralManager>());
    });
}

void LevelInstaller::WakeUpWhenBuilt(Container& container) const {
    container.OnBuilt([runtime = _runtime](Container& built) {
        (void)built.Resolve<IWatcher>();
        if (DynamicDiff* difficulty = DynamicDiff::Instance(*runtime)) {
            difficulty->Inject(built.ResolveShared<GameSettings>(),
                               built.ResolveShared<GlobalGameEventBus>());
        }
    });
}

}  // namespace Vesk
