/*
 * Fills the scene container with the services of one level. Most bindings are factories that run
 * when their type is first resolved, so they may name types bound further down, by
 * PlayersInstaller or by ProjectInstaller. Some work happens at once: the difficulty singleton is
 * created, the scene's own objects are bound as instances and the skill effect links are built,
 * which needs the sound manager to exist already. Once the container is built, a hook resolves the
 * services that nobody may ask for in time and hands the difficulty singleton its dependencies.
 */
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
#include "game/Skills/GeneralSkillsProvider.h"
#include "game/Skills/ISkillSaver.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Targeting/PercentageCalculator.h"
#include "game/Unit/UnitsManager.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/Vfx/ParticleController.h"

namespace Vesk {

namespace {

using engine::Container;
using namespace Brimholds::Data;
using Brimholds::Saves::Repositories::TowerUpgradeSaveRepository;
using namespace Vesk_Brimholds::RoundReward;
using namespace Vesk_Brimholds::Skills;

// The tower level counter starts again at 1; the track levels stay.
void ResetCurrentTowerLevel(TowerUpgradeSaveRepository& repository) {
    // The whole record is loaded and saved again, so the fields not touched here keep their stored
    // values.
    Brimholds::Saves::Data::TowerUpgradeSaveData record = repository.Load();
    record.TowerUpgradeCount = Brimholds::Saves::Data::TowerUpgradeSaveData::START_TOWER_LEVEL;
    repository.Save(record);
}

// Every owned skill (level 1 or more) into play in opened order, but for kinds in play already.
void PutOwnedSkillsInPlay(OpenSkillManager& owned, SelectedSkillsManager& selected) {
    for (const std::shared_ptr<ISkill>& skill : owned.GetOpenSkills()) {
        if (skill->Level() >= 1 && !selected.IsSkillSelected(skill->SkillConfig()->SkillType())) {
            selected.AddSkill(skill);
        }
    }
}

// The skills' effect templates from the scene's templates, battle sounds from the sound
// manager, rolls from the run's seeded random.
SkillEffectLinks EffectLinks(engine::Runtime& runtime,
                             const std::shared_ptr<Scenes::BattleTemplates>& templates) {
    SkillEffectLinks links;
    // Weak: effects resolve their templates when they are built, and must not keep the scene's
    // templates alive past the scene.
    links.Effect = [templates =
                        std::weak_ptr<Scenes::BattleTemplates>(templates)](const std::string& id) {
        // The lock holds the templates for the length of this call. Once the scene has released
        // them, the result is an empty Ref, the same as for a template without a
        // ParticleController, so callers must test it.
        const std::shared_ptr<Scenes::BattleTemplates> alive = templates.lock();
        const engine::GameObject* effect = alive ? alive->Effect(id).Get() : nullptr;
        return engine::Ref<ParticleController>(
            effect != nullptr ? effect->GetComponent<ParticleController>() : nullptr);
    };
    // The sound manager is looked up once, when the links are built, and not on each clip. One
    // created later would not be found; one destroyed later empties the Ref and the clip is
    // skipped silently.
    links.PlayBattleSound = [sounds = engine::Ref<SoundManager>(SoundManager::Instance(runtime))](
                                const std::string& clip) {
        if (SoundManager* manager = sounds.Get()) {
            manager->PlayBattleSound(clip);
        }
    };
    // Captures the runtime by reference, so the links must not be used after the runtime is gone.
    links.Roll = [&runtime](float percent) {
        return PercentageCalculator::CalculateChanceResponce(runtime.GetRandom(), percent);
    };
    return links;
}

}  // namespace

LevelInstaller::LevelInstaller(engine::Runtime& runtime, engine::Resources resources,
                               References references)
    : _runtime(&runtime), _resources(std::move(resources)), _references(std::move(references)) {
    // Checked here because the binding methods dereference the UI root and hand out the templates
    // without testing them again.
    if (!_references.Templates) {
        throw Utility::ArgumentNullError("templates");
    }
    if (!_references.UiHandler) {
        throw Utility::ArgumentNullError("uiHandler");
    }
}

void LevelInstaller::InstallBindings(Container& container) const {
    // Created now but given its settings and event bus in the built hook, since neither can be
    // resolved while bindings are still being added.
    DynamicDiff::Create(*_runtime);
    // Bound under the interface alone, so asking the container for CamController does not find
    // this object. The cameras it resolves are bound a few lines below, which works because the
    // factory runs later.
    container.BindSingleton<IWatcher>([](Container& c) {
        return std::make_shared<CamController>(c.Resolve<SceneCameras>().Cameras,
                                               c.ResolveShared<GlobalGameEventBus>());
    });
    container.BindSingleton<UnitsManager>([](Container& c) {
        return std::make_shared<UnitsManager>(c.Resolve<GameBalance>(), c.Resolve<PlayerSave>());
    });
    container.BindInstance(std::make_shared<SceneCameras>(_references.BaseCams));
    // This registers the hook and resolves nothing yet, so its place before the remaining bindings
    // does no harm.
    WakeUpWhenBuilt(container);
    BindLevelData(container);
    BindLevel(container);
    BindPlayerInput(container);
    BindUIHandler(container);
    container.BindInstance(_references.Templates);
    BindSpellBook(container);
    BindRewards(container);
}

void LevelInstaller::BindLevelData(Container& container) const {
    container.BindSingleton<LevelData>([](Container& c) {
        return std::make_shared<LevelData>(c.ResolveShared<engine::SaveFile>());
    });
}

void LevelInstaller::BindLevel(Container& container) const {
    // The level is made first and then completed by Construct. The links hand it small functions
    // instead of the skill, reward and save services, so Level can trigger those steps without
    // knowing their types.
    container.BindSingleton<Level>([runtime = _runtime](Container& c) {
        auto level = std::make_shared<Level>(*runtime);
        Level::Links links;
        // The captured shared pointers keep the three services alive as long as the level holds
        // the link. Both resets come before the pick, so that the new choice is not cleared again
        // by the reset of the selected currency.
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
        // Both managers are singletons, so the skills put in play here are the ones that
        // GeneralSkillsProvider sees through its own SelectedSkillsManager.
        links.PutOwnedSkillsInPlay = [owned = c.ResolveShared<OpenSkillManager>(),
                                      selected = c.ResolveShared<SelectedSkillsManager>()] {
            PutOwnedSkillsInPlay(*owned, *selected);
        };
        // The templates are captured as a plain reference and the level does not own them through
        // this link, so it must not create an environment after the scene's templates are gone.
        links.CreateEnvironment = [&templates = c.Resolve<Scenes::BattleTemplates>(),
                                   runtime](const std::string& name) {
            // Each call makes a new environment object from the named template. A template without
            // an EnvironmentSwitcher still gets instantiated, but the level receives an empty Ref.
            engine::GameObject& environment = runtime->Instantiate(templates.Template(name));
            return engine::Ref<Brimholds::EnvironmentSwitcher>(
                environment.GetComponent<Brimholds::EnvironmentSwitcher>());
        };
        // The players container is a scene component, so it goes in as a Ref, which shares no
        // ownership, while the services go in as shared pointers.
        level->Construct(c.ResolveShared<GlobalGameEventBus>(), c.ResolveShared<PlayerSave>(),
                         engine::Ref<PlayersContainer>(&c.Resolve<PlayersContainer>()),
                         c.ResolveShared<Utility::RoundDataManager>(), std::move(links));
        return level;
    });
}

void LevelInstaller::BindPlayerInput(Container& container) const {
    // ProjectInstaller binds this type too; this binding gives the scene container an instance of
    // its own. The runtime pointer and the resources are captured by value, so the factory does
    // not depend on the installer living on.
    container.BindSingleton<PlayerInput>([runtime = _runtime, resources = _resources](Container&) {
        return std::make_shared<PlayerInput>(*runtime, resources);
    });
}

void LevelInstaller::BindUIHandler(Container& container) const {
    // The constructor refused an empty Ref, but the UI root must still be alive when the bindings
    // are installed.
    container.BindInstance(*_references.UiHandler);
}

void LevelInstaller::BindSpellBook(Container& container) const {
    // Built during installation, unlike the factories around it, and shared by the General skills
    // and the skill factory, so both use the same templates, sounds and random rolls.
    container.BindInstance(
        std::make_shared<SkillEffectLinks>(EffectLinks(*_runtime, _references.Templates)));
    container.BindSingleton<SkillManager>();
    container.BindSingleton<GeneralSkillsProvider>([](Container& c) {
        return std::make_shared<GeneralSkillsProvider>(
            c.ResolveShared<SelectedSkillsManager>(),
            engine::Ref<PlayersContainer>(&c.Resolve<PlayersContainer>()),
            c.ResolveShared<Vesk_Brimholds::RoundReward::RewardManager>(),
            c.ResolveShared<GlobalGameEventBus>(), c.Resolve<SkillEffectLinks>());
    });
    // The skill saver is the project's SkillSaveManager under its interface. LevelSkillManager
    // gets the same one, so opened skills and their levels go through one store.
    container.BindSingleton<OpenSkillManager>([](Container& c) {
        return std::make_shared<OpenSkillManager>(c.ResolveShared<ISkillSaver>(),
                                                  c.ResolveShared<LevelSkillManager>(),
                                                  c.ResolveShared<SkillManager>());
    });
    container.BindSingleton<LevelSkillManager>([](Container& c) {
        return std::make_shared<LevelSkillManager>(c.ResolveShared<ISkillSaver>());
    });
    // The creator takes a list of factories, at present with one entry. A further factory has to
    // be added to this list as well as bound.
    container.BindSingleton<SkillCreator>([](Container& c) {
        return std::make_shared<SkillCreator>(
            std::vector<std::shared_ptr<ISkillFactory>>{c.ResolveShared<ISkillFactory>()},
            c.ResolveShared<SkillCollectionConfig>());
    });
    // The factory needs OpenSkillManager and LevelSkillManager, so neither of them may come to
    // depend on the factory or on SkillCreator, or resolving would go round in a circle.
    container.BindSingleton<ISkillFactory>([](Container& c) {
        return std::make_shared<SkillFactory>(
            c.ResolveShared<OpenSkillManager>(), c.ResolveShared<LevelSkillManager>(),
            engine::Ref<Brimholds::UI::UIHandler>(&c.Resolve<Brimholds::UI::UIHandler>()),
            c.Resolve<SkillEffectLinks>());
    });
    // One object under two types: resolving ISelectedSkills or SelectedSkillsManager gives the
    // same skills in play.
    container
        .BindSingleton<SelectedSkillsManager>([](Container& c) {
            return std::make_shared<SelectedSkillsManager>(c.ResolveShared<GlobalGameEventBus>());
        })
        .As<ISelectedSkills>();
}

void LevelInstaller::BindRewards(Container& container) const {
    // The balance's reward table, shared with every holder of the balance.
    container.BindSingleton<RoundRewardConfig>(
        [](Container& c) { return c.Resolve<GameBalance>().RoundReward(); });
    // Draws from the runtime's shared random source, so reward rolls and skill rolls advance the
    // same sequence, and a change in the number or order of rolls shifts the results of both.
    container.BindSingleton<RewardCalculator>([runtime = _runtime](Container& c) {
        return std::make_shared<RewardCalculator>(c.ResolveShared<RoundRewardConfig>(),
                                                  runtime->GetRandom());
    });
    container.BindSingleton<RewardChestCalculator>([](Container& c) {
        return std::make_shared<RewardChestCalculator>(c.ResolveShared<RoundRewardConfig>());
    });
    // EnemyAI comes from PlayersInstaller and ResourceController from ProjectInstaller, so both
    // sets of bindings must be reachable before this type is first resolved.
    container.BindSingleton<RewardManager>([](Container& c) {
        return std::make_shared<RewardManager>(
            c.ResolveShared<RewardCalculator>(), c.ResolveShared<RewardChestCalculator>(),
            c.ResolveShared<EnemyAI>(),
            c.ResolveShared<Vesk_Brimholds::Skills::ResourceController>(),
            c.ResolveShared<SelectedCurrencyController>());
    });
    container.BindSingleton<SelectedCurrencyController>();
    // Shares its SelectedCurrencyController with RewardManager, which is how a pick made by the
    // selector can reach the reward calculation. Binding that controller as anything but a
    // singleton would cut the link.
    container.BindSingleton<CurrencySelector>([](Container& c) {
        return std::make_shared<CurrencySelector>(c.ResolveShared<SelectedCurrencyController>(),
                                                  c.ResolveShared<RoundRewardConfig>(),
                                                  c.ResolveShared<GeneralManager>());
    });
}

void LevelInstaller::WakeUpWhenBuilt(Container& container) const {
    // The results are dropped because building the objects is the point. Resolving
    // GeneralSkillsProvider also builds RewardManager and, through it, the reward calculators and
    // EnemyAI, so the dependencies of all of these must be bound by the time the hook runs.
    container.OnBuilt([runtime = _runtime](Container& built) {
        (void)built.Resolve<IWatcher>();
        (void)built.Resolve<GeneralSkillsProvider>();
        // The singleton belongs to the runtime and not to the container, so it is looked up again
        // here and passed over when it does not exist.
        if (DynamicDiff* difficulty = DynamicDiff::Instance(*runtime)) {
            difficulty->Inject(built.ResolveShared<GameSettings>(),
                               built.ResolveShared<GlobalGameEventBus>());
        }
    });
}

}  // namespace Vesk
