/*
 * Sets up the services that outlive a single level: saves, settings, currencies, analytics, sound,
 * haptics and ads. The constructor checks the required references and fills in the two optional ad
 * references, so the binding methods can use them untested. InstallBindings creates the sound and
 * haptic singletons first, because BindInstances looks the sound manager up, then adds factories
 * that run on first resolve. At the bottom of the save services stands one SaveRepositoryManager
 * over the save file, and after the build a hook passes settings and configs to the singletons.
 */
#include "game/Installers/ProjectInstaller.h"

#include "engine/ads/LocalAdsSdk.h"
#include "game/AdsController.h"
#include "game/Analytics/LogAnalytics.h"
#include "game/Core/PlayerInput.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/GameSettings.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/RecordVersionGuard.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/SkillBuyCountSaveManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillSaveManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

namespace {

using engine::Container;
using namespace Brimholds::Data;
using namespace Brimholds::Saves::Repositories;
using namespace Vesk_Brimholds::Skills;

// Works for any reference type that tests false when empty; the name ends up in the error, so it
// tells which reference was missing.
template <class T>
void RequireReference(const T& reference, const char* name) {
    if (!reference) {
        throw Utility::ArgumentNullError(name);
    }
}

}  // namespace

ProjectInstaller::ProjectInstaller(engine::Runtime& runtime, engine::Resources resources,
                                   References references)
    : _runtime(&runtime), _resources(std::move(resources)), _references(std::move(references)) {
    // The balance matters most here: BindInstances calls into it directly, so a null one would
    // crash during installation instead of raising a named error.
    RequireReference(_references.Balance, "balance");
    RequireReference(_references.SpellBuyConfig, "spellBuyConfig");
    RequireReference(_references.SpellCollectionConfig, "spellCollectionConfig");
    RequireReference(_references.SaveFile, "saveFile");
    RequireReference(_references.LocalClock, "localClock");
    // Ads are optional: without a config a default one is made, and without an SDK the local one
    // stands in. Both are therefore set by the time they are bound.
    if (!_references.Ads) {
        _references.Ads = std::make_shared<AdsConfig>();
    }
    if (!_references.AdsSdk) {
        _references.AdsSdk = std::make_shared<engine::LocalAdsSdk>(runtime);
    }
}

void ProjectInstaller::InstallBindings(Container& container) const {
    // Must come before BindInstances, which binds the sound manager only if it already exists. The
    // level's skill effect links also look it up at their own installation.
    SoundManager::Create(*_runtime);
    HapticManager::Create(*_runtime);
    BindResourceController(container);
    BindServices(container);
    BindInstances(container);
    InjectSingletonsWhenBuilt(container);
}

void ProjectInstaller::BindResourceController(Container& container) const {
    // One object under two types. RewardManager asks for the class and SkillsSaveRepository for
    // the interface, and both must work on the same currency amounts.
    container
        .BindSingleton<ResourceController>([](Container& c) {
            return std::make_shared<ResourceController>(c.ResolveShared<ResourceSaveHelper>());
        })
        .As<IResourceController>();
    // IResourceSaver is answered by CurrencySaveRepository below, so currency changes go from the
    // controller through this helper to the currency record.
    container.BindSingleton<ResourceSaveHelper>([](Container& c) {
        return std::make_shared<ResourceSaveHelper>(c.ResolveShared<IResourceSaver>());
    });
}

void ProjectInstaller::BindServices(Container& container) const {
    container.BindSingleton<PlayerInput>([runtime = _runtime, resources = _resources](Container&) {
        return std::make_shared<PlayerInput>(*runtime, resources);
    });
    container.BindSingleton<GameSettings>([](Container& c) {
        return std::make_shared<GameSettings>(c.ResolveShared<GameSettingsSaveRepository>());
    });
    // Resolving this type builds most of the save layer with it. None of the services it takes may
    // therefore ask for PlayerSave in its own factory, or resolving would go round in a circle.
    container.BindSingleton<PlayerSave>([clock = _references.LocalClock](Container& c) {
        return std::make_shared<PlayerSave>(
            c.ResolveShared<GeneralManager>(), c.ResolveShared<ThresholdEvolutionsManager>(),
            c.ResolveShared<CurrencySaveRepository>(), c.ResolveShared<SkillSaveManager>(),
            c.ResolveShared<SkillBuyCountSaveRepository>(),
            c.ResolveShared<DeferredActionManager>(), c.ResolveShared<TowerUpgradeSaveRepository>(),
            c.ResolveShared<SaveRepositoryManager>(), clock);
    });

    container.BindSingleton<GeneralSaveRepository>([](Container& c) {
        return std::make_shared<GeneralSaveRepository>(c.ResolveShared<SaveRepositoryManager>());
    });
    container.BindSingleton<GameSettingsSaveRepository>([](Container& c) {
        return std::make_shared<GameSettingsSaveRepository>(
            c.ResolveShared<SaveRepositoryManager>(), c.ResolveShared<SaveKeyRemover>());
    });
    // PlayerSave takes the class and ResourceSaveHelper the interface; the alias makes both use
    // one repository, and so one view of the currency record.
    container
        .BindSingleton<CurrencySaveRepository>([](Container& c) {
            return std::make_shared<CurrencySaveRepository>(
                c.ResolveShared<SaveRepositoryManager>());
        })
        .As<IResourceSaver>();
    // Has the deepest chain of the repositories: the buy counter leads through ISkillBuyCountSaver
    // to the buy-count repository, and the resource controller leads to the currency repository.
    // All of them end at the same SaveRepositoryManager.
    container.BindSingleton<SkillsSaveRepository>([](Container& c) {
        return std::make_shared<SkillsSaveRepository>(
            c.ResolveShared<SaveRepositoryManager>(), c.ResolveShared<SkillCollectionConfig>(),
            c.ResolveShared<SkillBuyCounter>(), c.ResolveShared<SkillCostGetter>(),
            c.ResolveShared<IResourceController>(), c.ResolveShared<DeferredActionManager>());
    });
    // Every record's version is probed before any service can write.
    container.BindSingleton<SaveRepositoryManager>([](Container& c) {
        // The check runs inside the factory, before the manager is returned. The repositories get
        // the manager by resolving it here, so none of them can hold it earlier, and as a
        // singleton it is checked once per container.
        auto manager = std::make_shared<SaveRepositoryManager>(c.ResolveShared<engine::SaveFile>());
        (void)RecordVersionGuard(manager).Check();
        return manager;
    });
    container.BindSingleton<SkillBuyCountSaveRepository>([](Container& c) {
        return std::make_shared<SkillBuyCountSaveRepository>(
            c.ResolveShared<SaveRepositoryManager>());
    });
    container.BindSingleton<TowerUpgradeSaveRepository>([](Container& c) {
        return std::make_shared<TowerUpgradeSaveRepository>(
            c.ResolveShared<SaveRepositoryManager>());
    });

    container.BindSingleton<GeneralManager>([](Container& c) {
        return std::make_shared<GeneralManager>(c.ResolveShared<GeneralSaveRepository>());
    });
    container.BindSingleton<ThresholdEvolutionsManager>([](Container& c) {
        return std::make_shared<ThresholdEvolutionsManager>(c.ResolveShared<GeneralManager>());
    });
    // The level's OpenSkillManager and LevelSkillManager ask for ISkillSaver, while PlayerSave
    // takes the class. Without the alias the level services would find no saver.
    container
        .BindSingleton<SkillSaveManager>([](Container& c) {
            return std::make_shared<SkillSaveManager>(c.ResolveShared<SkillsSaveRepository>());
        })
        .As<ISkillSaver>();
    container
        .BindSingleton<SkillBuyCountSaveManager>([](Container& c) {
            return std::make_shared<SkillBuyCountSaveManager>(
                c.ResolveShared<SkillBuyCountSaveRepository>());
        })
        .As<ISkillBuyCountSaver>();
    container.BindSingleton<SaveKeyFinder>();
    container.BindSingleton<SaveKeyRemover>([](Container& c) {
        return std::make_shared<SaveKeyRemover>(c.ResolveShared<SaveKeyFinder>());
    });

    container.BindSingleton<SceneLoader>(
        [runtime = _runtime](Container&) { return std::make_shared<SceneLoader>(*runtime); });
    // Takes the runtime by reference as well as four shared services, so the runtime must outlive
    // it.
    container.BindSingleton<Utility::RoundDataManager>([runtime = _runtime](Container& c) {
        return std::make_shared<Utility::RoundDataManager>(
            *runtime, Utility::RoundDataManager::Dependencies{
                          .EventBus = c.ResolveShared<GlobalGameEventBus>(),
                          .Balance = c.ResolveShared<GameBalance>(),
                          .PlayerSave = c.ResolveShared<PlayerSave>(),
                          .Analytics = c.ResolveShared<Analytics::IAnalytics>()});
    });
    // The level services, both sides and RoundDataManager resolve this one bus. With an instance
    // for each user, an event raised by one would not reach the others.
    container.BindSingleton<GlobalGameEventBus>();
    // The return type is spelled out because the lambda must yield the interface pointer, the type
    // being bound. The file is optional and not checked in the constructor; without one the log is
    // built with its default output.
    container.BindSingleton<Analytics::IAnalytics>(
        [file = _references.AnalyticsFile](Container&) -> std::shared_ptr<Analytics::IAnalytics> {
            if (file) {
                return std::make_shared<Analytics::LogAnalytics>(*file);
            }
            return std::make_shared<Analytics::LogAnalytics>();
        });

    // Needs SkillBuyConfig, which BindInstances adds later; the order does not matter, since this
    // runs on first resolve.
    container.BindSingleton<SkillCostGetter>([](Container& c) {
        return std::make_shared<SkillCostGetter>(c.ResolveShared<SkillBuyConfig>());
    });
    container.BindSingleton<SkillBuyCounter>([](Container& c) {
        return std::make_shared<SkillBuyCounter>(c.ResolveShared<ISkillBuyCountSaver>());
    });
    // PlayerSave and SkillsSaveRepository share this instance, so actions deferred by one are held
    // in the same place as those of the other.
    container.BindSingleton<DeferredActionManager>();
}

void ProjectInstaller::BindInstances(Container& container) const {
    // With no sound manager in the runtime the type stays unbound, and resolving it would then
    // fail to find this instance.
    if (SoundManager* sound = SoundManager::Instance(*_runtime)) {
        container.BindInstance(*sound);
    }
    // The balance is bound whole and also in parts, so a service can ask for just the config it
    // uses, as the player's side does with PlayerTowerConfig.
    const std::shared_ptr<GameBalance>& balance = _references.Balance;
    container.BindInstance(balance);
    container.BindInstance(balance->BattleUpgrades());
    container.BindInstance(balance->PlayerTower());
    container.BindInstance(balance->Sounds());
    container.BindInstance(_references.SpellBuyConfig);
    container.BindInstance(_references.SpellCollectionConfig);
    container.BindInstance(_references.SaveFile);
    container.BindInstance(_references.Ads);
    container.BindInstance(_references.AdsSdk);
}

void ProjectInstaller::InjectSingletonsWhenBuilt(Container& container) const {
    // The runtime creates these singletons without constructor arguments from the container, so
    // they receive their dependencies here, when every binding is in place.
    container.OnBuilt([runtime = _runtime](Container& built) {
        // Resolved once and shared by sound and haptics. This loads the settings record and, on
        // the way through its repository, builds SaveRepositoryManager, so the version check runs
        // at this point at the latest.
        const auto& settings = built.Resolve<GameSettings>();
        if (SoundManager* sound = SoundManager::Instance(*runtime)) {
            sound->Inject(settings, built.ResolveShared<SoundsConfig>());
        }
        if (HapticManager* haptics = HapticManager::Instance(*runtime)) {
            haptics->Inject(settings);
        }
        // This installer does not create the ads controller, so it gets its SDK and config only if
        // it already exists when the container is built.
        if (AdsController* ads = AdsController::Instance(*runtime)) {
            ads->Inject(built.ResolveShared<engine::AdsSdk>(), built.Resolve<AdsConfig>());
        }
    });
}

}  // namespace Vesk
