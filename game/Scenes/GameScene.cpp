/*
 * Builds the game scene in two passes. BuildObjects first creates the objects and components and
 * records them in SceneParts; then the level and players installers bind the scene container, and
 * Inject resolves services from it and passes them to the recorded parts. That order is needed
 * because the installers themselves take the cameras, templates, UI handler and players container
 * out of the parts. SceneParts is a local of GameScene::Build, so whatever has to work later holds
 * its own copy, share or engine::Ref. AddToBuild only registers a callback, and the work above
 * runs when the runtime builds the scene.
 */
#include "game/Scenes/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/resources/AssetError.h"
#include "game/BusEventHandlers/BusEventsTimeController.h"
#include "game/CameraController/BattleCam.h"
#include "game/CameraController/CamShaker.h"
#include "game/CameraController/ChestCam.h"
#include "game/CameraController/IWatcher.h"
#include "game/CameraController/LobbyCam.h"
#include "game/CameraController/TowerUiViewCam.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Core/PlayerInput.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/GoldInBattle/GoldItem.h"
#include "game/Installers/LevelInstaller.h"
#include "game/Installers/PlayersInstaller.h"
#include "game/Level/EntryPoint.h"
#include "game/Level/EnvironmentSwitcher.h"
#include "game/Level/Level.h"
#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/MoneyBalance/RewardAnimator.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/Player.h"
#include "game/Players/PlayersContainer.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Scenes/AutoPilot.h"
#include "game/Scenes/BattleHudBuilder.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/Scenes/GameSceneLayout.h"
#include "game/Scenes/SceneContext.h"
#include "game/Scenes/TowerBuilder.h"
#include "game/Scenes/UiLayout.h"
#include "game/Scenes/UiRootBuilder.h"
#include "game/Scenes/WorldSprites.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillManager.h"
#include "game/SoundManager/AmbientStarter.h"
#include "game/SoundManager/ButtonClickSound.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/Tower/SpawnTrail.h"
#include "game/UI/Currency/CurrencyView.h"
#include "game/UI/Currency/ExpViewPanel.h"
#include "game/UI/Element/EndBattleRewardsViewer.h"
#include "game/UI/Element/Island/IslandsViewController.h"
#include "game/UI/Element/LightView.h"
#include "game/UI/Element/LightsManager.h"
#include "game/UI/Element/ProgressBarChest.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/Panels/BattleEndRewardPanel.h"
#include "game/UI/Panels/BattleLosePanel.h"
#include "game/UI/Panels/BattleRoundPanel.h"
#include "game/UI/Panels/BattleWinPanel.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/UI/Panels/RevivePanel.h"
#include "game/UI/Panels/SelectedSkillsStatusView.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/Panels/TransitionAge.h"
#include "game/UI/Panels/UnitCardUpgrade.h"
#include "game/UI/Panels/UnlockUnitCard.h"
#include "game/UI/UIHandler.h"
#include "game/UI/UpgradePanel/UpgradePanel.h"
#include "game/Unit/UnitWiring.h"
#include "game/Unit/UnitsManager.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/Vfx/FlyingText.h"

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Scenes {

namespace {

using Brimholds::Data::GameBalance;
using Brimholds::Data::PlayerSave;
using engine::GameObject;

constexpr const char* kCoinTemplate = "GoldCoin";
constexpr const char* kTrailTemplate = "SpawnTrail";
constexpr float kTrailWidth = 0.3f;
constexpr float kTrailLifetime = 0.4f;
// Handed to the main camera's CameraBrain as its default blend, so it covers switches between the
// views made by MakeView.
constexpr float kCameraBlendSeconds = 0.5f;

// The objects the builder made that the wiring step hands their dependencies.
struct SceneParts {
    // Shared, because LevelInstaller is handed the same set while SceneParts itself ends with
    // GameScene::Build. The trail and coin references returned by KeepTrail and KeepCoin point at
    // objects stored in here.
    std::shared_ptr<BattleTemplates> templates;
    SceneCameras cameras;
    // The VirtualCamera on the BattleCam object, picked out from the other views because CamShaker
    // needs exactly this one.
    engine::Ref<engine::VirtualCamera> battleView;
    BuiltTower playerTower;
    BuiltTower enemyTower;
    BattleHud hud;
    UiRoot ui;
    // The pointers from here down are null only until BuildObjects assigns them. Inject and
    // WireAutoPilot use them without a null check, so a part added here must be set before
    // BuildObjects returns.
    PlayersContainer* playersContainer = nullptr;
    BattleSpeedController* speedController = nullptr;
    Brimholds::BusEventsTimeController* timeController = nullptr;
    CamShaker* camShaker = nullptr;
    AmbientStarter* ambientStarter = nullptr;
    SoundManager* soundManager = nullptr;
    EntryPoint* entryPoint = nullptr;
    AutoPilot* autoPilot = nullptr;
};

// One template per environment name, each the same battlefield: the field looks alike in every
// era.
void KeepEnvironments(engine::Runtime& runtime, const GameSceneLayout& layout,
                      const LevelVisualConfig& environments, BattleTemplates& templates) {
    // Three environment names and a field of five sprites make three templates and fifteen
    // MakeSprite calls. The template takes the environment's name, which is what tells these
    // otherwise equal battlefields apart.
    for (const std::string& name : environments.Environments()) {
        auto environment = runtime.CreateTemplate(name);
        for (const SpriteLook& look : layout.Field) {
            MakeSprite(*environment, look.Sprite, look);
        }
        environment->AddComponent<Brimholds::EnvironmentSwitcher>();
        templates.Keep(std::move(environment));
    }
}

// Returns a reference to the component on the template, not on a scene object, so it is good only
// while the template stays in the given set. TowerBuilder receives it, and both towers therefore
// share one trail template.
engine::Ref<SpawnTrail> KeepTrail(engine::Runtime& runtime, BattleTemplates& templates) {
    auto trail = runtime.CreateTemplate(kTrailTemplate);
    auto& renderer = trail->AddComponent<engine::TrailRenderer>();
    renderer.SetWidth(kTrailWidth);
    renderer.SetLifetime(kTrailLifetime);
    auto& spawnTrail = trail->AddComponent<SpawnTrail>();
    spawnTrail.SetTrail(engine::Ref<engine::TrailRenderer>(&renderer));
    // The move hands over the owning pointer and leaves the object where it is, so the component
    // reference taken above can still be returned afterwards.
    templates.Keep(std::move(trail));
    return engine::Ref<SpawnTrail>(&spawnTrail);
}

// Works like KeepTrail: the result points into the kept template, and PlayersContainer receives it
// as its gold item.
engine::Ref<GoldItem> KeepCoin(engine::Runtime& runtime, const GameSceneLayout& layout,
                               BattleTemplates& templates) {
    auto coin = runtime.CreateTemplate(kCoinTemplate);
    SpriteLook look = layout.Coin;
    // Only the look of the coin is wanted. The position from the layout is replaced by zero on a
    // local copy, so the template sits at the origin whatever the Coin entry says.
    look.Position = {};
    MakeSprite(*coin, look.Sprite, look);
    auto& item = coin->AddComponent<GoldItem>();
    templates.Keep(std::move(coin));
    return engine::Ref<GoldItem>(&item);
}

// Makes one object with both a VirtualCamera and the game's own camera component of type Kind, and
// appends the latter to the shared list. The order of the calls is thus the order of the list:
// lobby, battle, tower view, chest. The view direction is target minus position: from (0, 10, -10)
// towards (0, 0, 0) it is (0, -10, 10). The two points must differ, as equal ones leave no
// direction to look in.
template <class Kind>
Kind& MakeView(engine::Scene& scene, const char* name, const CameraLayout& layout,
               SceneCameras& cameras) {
    GameObject& object = scene.CreateObject(name);
    object.GetTransform().SetPositionAndRotation(
        layout.Position, engine::Quat::LookRotation(layout.LookAt - layout.Position));
    auto& view = object.AddComponent<engine::VirtualCamera>();
    view.SetPriority(layout.Priority);
    view.SetFieldOfView(layout.FieldOfView);
    auto& camera = object.AddComponent<Kind>();
    cameras.Cameras.emplace_back(&camera);
    return camera;
}

// Creates one real camera and four virtual views. The real one starts with the lobby view's pose
// and field of view, so it already agrees with that view before any blend; a change to how
// MakeView places a view has to be repeated here.
void BuildCameras(engine::Scene& scene, const GameSceneLayout& layout, SceneParts& parts) {
    GameObject& main = scene.CreateObject("Main Camera");
    main.GetTransform().SetPositionAndRotation(
        layout.LobbyCam.Position,
        engine::Quat::LookRotation(layout.LobbyCam.LookAt - layout.LobbyCam.Position));
    auto& camera = main.AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(layout.LobbyCam.FieldOfView);
    main.AddComponent<engine::CameraBrain>().SetDefaultBlend(kCameraBlendSeconds);

    MakeView<LobbyCam>(scene, "LobbyCam", layout.LobbyCam, parts.cameras);
    auto& battle = MakeView<BattleCam>(scene, "BattleCam", layout.BattleCam, parts.cameras);
    parts.battleView = battle.GetComponent<engine::VirtualCamera>();
    MakeView<TowerUiViewCam>(scene, "TowerUiViewCam", layout.TowerViewCam, parts.cameras);
    MakeView<ChestCam>(scene, "ChestCam", layout.ChestCam, parts.cameras);
}

// The field's own light and the tower panel's, which starts off.
LightsManager& BuildLights(engine::Scene& scene) {
    GameObject& lights = scene.CreateObject("Lights");
    std::vector<engine::Ref<LightView>> views;
    // A further light needs a pair in this list. The type decides the starting state as well:
    // Default gives true and an active object, TowerUi gives false and an inactive one.
    for (const auto& [name, type] : {std::pair{"Directional Light", LigtsType::Default},
                                     std::pair{"Tower Light", LigtsType::TowerUi}}) {
        GameObject& object = lights.CreateChild(name);
        // Set before the components are added, so the tower light's object is already inactive
        // when they arrive.
        object.SetActive(type == LigtsType::Default);
        auto& view = object.AddComponent<LightView>();
        view.SetParts(engine::Ref<engine::Light>(&object.AddComponent<engine::Light>()), type);
        views.emplace_back(&view);
    }
    // The manager sits on the parent, which is never switched off here, so toggling a child light
    // leaves the manager alone.
    auto& manager = lights.AddComponent<LightsManager>();
    manager.SetLightViews(std::move(views));
    return manager;
}

// Creates everything that needs no service from the scene container, which does not exist yet. The
// steps depend on one another: the template set comes first because the later builders put their
// templates in it, the towers need the trail, the health bars need the UI root, and the players
// container needs both finished towers.
SceneParts BuildObjects(engine::Scene& scene, engine::Runtime& runtime,
                        const GameSceneLayout& layout, const UiLayout& uiLayout,
                        const GameBalance& balance) {
    SceneParts parts;
    parts.templates = std::make_shared<BattleTemplates>(
        runtime, balance.ModelType(),
        UnitWiring::Links(engine::Ref<SoundManager>(SoundManager::Instance(runtime)),
                          engine::Ref<FlyingText>(FlyingText::Instance(runtime)), layout.Sides));
    // Refers to the set behind the shared pointer, not to a member of parts, so it does not depend
    // on where parts itself is stored.
    BattleTemplates& templates = *parts.templates;
    KeepEnvironments(runtime, layout, *balance.Environment(), templates);

    BuildCameras(scene, layout, parts);
    // One builder serves both towers; only the name and the TowerLayout differ between the two
    // calls below.
    const TowerBuilder towers(runtime, layout, templates, KeepTrail(runtime, templates));
    parts.playerTower = towers.Build(scene, "PlayerTower", layout.PlayerTower);
    parts.enemyTower = towers.Build(scene, "EnemyTower", layout.EnemyTower);

    // Lets the UI and HUD builders store templates in the same set without knowing
    // BattleTemplates. It captures a reference, not a share, so it must not be used once the set
    // is gone.
    const auto keep = [&templates](std::unique_ptr<GameObject> templ) -> GameObject& {
        return templates.Keep(std::move(templ));
    };
    const UiRootBuilder uiBuilder(runtime, uiLayout, *balance.RoundReward(), keep);
    // These three calls cannot be swapped: Build makes the battle layer, the HUD is built onto
    // that layer, and BuildBattleScreen then needs both the UI root and the finished HUD.
    parts.ui = uiBuilder.Build(scene);
    parts.hud = BattleHudBuilder(runtime, layout, keep).Build(*parts.ui.battleLayer);
    uiBuilder.BuildBattleScreen(parts.ui, parts.hud);
    // Done here and not in TowerBuilder, because the bars are part of the HUD, which is built
    // after the towers.
    parts.playerTower.tower->SetHealthBar(parts.hud.playerTowerBar);
    parts.enemyTower.tower->SetHealthBar(parts.hud.enemyTowerBar);

    GameObject& players = scene.CreateObject("PlayersContainer");
    parts.playersContainer = &players.AddComponent<PlayersContainer>();
    // The player's side comes first and the enemy's second, here and in SetTowers. Swapping the
    // arguments in just one of the two calls would pair a side's tower with the other side's spawn
    // point.
    parts.playersContainer->SetSpawnPoints(parts.playerTower.spawnPoint->TransformRef(),
                                           parts.enemyTower.spawnPoint->TransformRef());
    parts.playersContainer->SetTowers(parts.playerTower.tower, parts.enemyTower.tower);
    parts.playersContainer->SetGoldItem(KeepCoin(runtime, layout, templates));

    GameObject& time = scene.CreateObject("BattleTime");
    parts.timeController = &time.AddComponent<Brimholds::BusEventsTimeController>();
    parts.speedController = &time.AddComponent<BattleSpeedController>();
    parts.camShaker = &scene.CreateObject("CamShaker").AddComponent<CamShaker>();
    // The shaker gets the battle view alone, so the lobby, tower and chest views are not handed to
    // it.
    parts.camShaker->SetCamera(parts.battleView);
    parts.ambientStarter = &scene.CreateObject("AmbientStarter").AddComponent<AmbientStarter>();
    // Asked from the runtime like the one passed to UnitWiring::Links above, instead of being
    // added to an object of this scene.
    parts.soundManager = SoundManager::Instance(runtime);
    parts.entryPoint = &scene.CreateObject("EntryPoint").AddComponent<EntryPoint>();
    parts.entryPoint->SetCamShaker(parts.camShaker);
    parts.autoPilot = &scene.CreateObject("AutoPilot").AddComponent<AutoPilot>();
    parts.ui.lights = &BuildLights(scene);
    return parts;
}

// Loads one config for each name, in the layout's order. A name listed twice yields two separate
// UnitConfig objects, and an empty list yields an empty result.
UnitsManager::UnitList SpecialConfigs(const GameSceneLayout& layout,
                                      const engine::Resources& resources) {
    UnitsManager::UnitList configs;
    for (const std::string& name : layout.SpecialConfigs) {
        configs.push_back(std::make_shared<UnitConfig>(resources.Load<UnitConfig>(name)));
    }
    return configs;
}

// The screens' services, from the scene container.
void InjectScreens(engine::Container& c, const SceneParts& parts) {
    using Vesk_Brimholds::RoundReward::RewardManager;
    using Vesk_Brimholds::Skills::ResourceController;
    const UiRoot& ui = parts.ui;
    auto balance = c.ResolveShared<GameBalance>();
    auto eventBus = c.ResolveShared<GlobalGameEventBus>();
    auto playerSave = c.ResolveShared<PlayerSave>();
    auto wallet = c.ResolveShared<ResourceController>();
    auto rewards = c.ResolveShared<RewardManager>();
    auto rewardTable = c.ResolveShared<Brimholds::Data::RoundRewardConfig>();
    auto enemyAI = c.ResolveShared<EnemyAI>();
    const std::shared_ptr<Brimholds::Data::SoundsConfig>& sounds = balance->Sounds();
    SoundManager* soundManager = SoundManager::Instance(parts.playersContainer->GetRuntime());
    // A Ref and not the raw pointer, so that a holder can ask whether the handler still exists
    // before calling it, as the ShowBattleScreen link in Inject does.
    const engine::Ref<Brimholds::UI::UIHandler> handler(ui.handler);

    ui.handler->Construct(eventBus, c.ResolveShared<Utility::RoundDataManager>());
    // The shared part of the panels' wiring. Panels with needs of their own also get a Construct
    // call below, so a new panel has to be in ui.panels to receive the event bus from this loop.
    for (Brimholds::UI::BasePanel* panel : ui.panels) {
        panel->InjectEventBus(eventBus);
    }
    ui.battle->Construct(c.ResolveShared<Utility::RoundDataManager>(), enemyAI);
    // The element type is spelled out so that the win and lose panels can be walked through their
    // common base; pointers to two different classes in a bare braced list would give no type to
    // deduce.
    for (Brimholds::UI::BattleEndPanel* panel :
         std::initializer_list<Brimholds::UI::BattleEndPanel*>{ui.win, ui.lose}) {
        panel->Construct({soundManager, sounds, rewards, wallet});
    }
    for (EndBattleRewardsViewer* viewer : ui.rewardViewers) {
        viewer->Construct(rewards, rewardTable, nullptr);
    }
    for (ProgressBarChest* bar : ui.chestBars) {
        bar->Construct(enemyAI, rewards);
    }
    Brimholds::UI::BattleEndRewardPanel::Services chest;
    chest.uiHandler = handler;
    chest.unitsManager = c.ResolveShared<UnitsManager>();
    chest.balance = balance;
    chest.playerSave = playerSave;
    chest.watcher = c.ResolveShared<IWatcher>();
    chest.sounds = sounds;
    chest.soundManager = soundManager;
    chest.rewardManager = rewards;
    // The map is copied into the lambda, because the panel may ask for an orb long after
    // SceneParts is gone. An unknown name gives null, which the caller must be ready for. The
    // pointers are not owned by the map, so the orb templates have to outlive the lambda.
    chest.rewardPrefabs = [orbs = ui.orbTemplates](const std::string& name) -> ExpirienceObject* {
        const auto found = orbs.find(name);
        return found != orbs.end() ? found->second : nullptr;
    };
    ui.chestScreen->Construct(std::move(chest));
    ui.chest->Construct(sounds, soundManager, balance, wallet);
    ui.keyLock->Construct(c.ResolveShared<PlayerInput>());
    ui.transitionAge->Construct(playerSave, handler);
    ui.counters->Construct(playerSave);
    for (CurrencyView* view : ui.currencyViews) {
        view->Construct(soundManager, sounds, wallet, eventBus,
                        c.ResolveShared<Brimholds::Data::GeneralManager>(), balance);
    }
    ui.skillIcons->Construct(c.ResolveShared<ISelectedSkills>());
    ui.settingsButton->SetUiHandler(handler);
    for (ButtonClickSound* click : ui.clickSounds) {
        click->Construct(sounds, soundManager);
    }
}

// The lobby's screens, the bottom bar and the unit pick and upgrade, from the scene container.
void InjectLobby(engine::Container& c, const SceneParts& parts,
                 UnitsManager::UnitList specialConfigs) {
    using Vesk_Brimholds::Skills::ResourceController;
    const UiRoot& ui = parts.ui;
    auto balance = c.ResolveShared<GameBalance>();
    auto playerSave = c.ResolveShared<PlayerSave>();
    auto wallet = c.ResolveShared<ResourceController>();
    auto unitsManager = c.ResolveShared<UnitsManager>();
    const engine::Ref<Brimholds::UI::UIHandler> handler(ui.handler);
    // The services are named in the order in which the struct declares them, which designated
    // initializers require; a new one must go in at its declared place.
    ui.start->Construct(
        {.balance = balance,
         .playerSave = playerSave,
         .resourceController = wallet,
         .skillCostGetter = c.ResolveShared<Vesk_Brimholds::Skills::SkillCostGetter>(),
         .skillBuyCounter = c.ResolveShared<Vesk_Brimholds::Skills::SkillBuyCounter>(),
         .uIHandler = handler});
    ui.islands->Cunstruct(playerSave);
    ui.bottomBar->Cunstruct(balance, playerSave);
    ui.pickUnits->Construct(unitsManager, playerSave, balance);
    // The list was taken by value, so it can be moved on here. It must not be read after this
    // line.
    ui.pickUnits->SetSpecialConfigs(std::move(specialConfigs));
    ui.upgrade->Construct(playerSave, unitsManager);
    for (Brimholds::UI::UnitCardUpgrade* card : ui.upgradeCards) {
        card->Construct(wallet, playerSave);
    }
}

// What the autopilot taps: every button of the loop, found in its screen.
void WireAutoPilot(const SceneParts& parts, std::shared_ptr<const GameBalance> balance,
                   std::shared_ptr<const Utility::RoundDataManager> round) {
    const UiRoot& ui = parts.ui;
    // A missing node gives an empty reference and no error at this point. The names used below
    // therefore have to match those given to the nodes when the UI is built, and renaming a node
    // means changing it here too.
    const auto button = [](const engine::Component& screen, std::string_view name) {
        GameObject* node = screen.GetGameObject().FindDescendant(name);
        return engine::Ref<engine::Button>(node != nullptr ? node->GetComponent<engine::Button>()
                                                           : nullptr);
    };
    // For things the autopilot needs as plain objects, such as the key and the lock. The name
    // lookup is the same as for buttons.
    const auto node = [](const engine::Component& screen, std::string_view name) {
        return engine::Ref<GameObject>(screen.GetGameObject().FindDescendant(name));
    };
    AutoPilot::Parts pilot;
    pilot.lobby = ui.start;
    // The search starts at the given screen's own object. That keeps the buttons called "Continue"
    // apart, since the pick, win, lose and transition screens are each asked for one by that name.
    pilot.battleButton = button(*ui.start, "BattleButton");
    pilot.pick = ui.pickUnits;
    pilot.pickContinue = button(*ui.pickUnits, "Continue");
    pilot.drawMachine = parts.hud.drawMachine;
    // The draw machine already exposes its button through the HUD parts, so no search by name is
    // needed.
    pilot.drawButton = parts.hud.drawMachineParts.buttonDraw;
    pilot.winContinue = button(*ui.win, "Continue");
    pilot.loseContinue = button(*ui.lose, "Continue");
    pilot.keyLock = ui.keyLock;
    pilot.key = node(*ui.keyLock, "Key");
    pilot.lock = node(*ui.keyLock, "Lock");
    pilot.unlockCard = ui.chestScreenParts.unlockUnitCard;
    pilot.transitionContinue = button(*ui.transitionAge, "Continue");
    parts.autoPilot->SetParts(std::move(pilot));
    // The autopilot is wired in attended play as well. Whether it does anything is decided by
    // SetDuties at the end of GameScene::Build.
    parts.autoPilot->Construct({.balance = std::move(balance), .roundManager = std::move(round)});
}

// Every unit type has a card on the pick and upgrade screens.
void CheckCards(const UiLayout& layout, const GameBalance& balance) {
    // Spare cards are accepted, too few are not: 12 cards for 10 unit types pass, while 10 cards
    // for 12 types throw with the text "10 cards for 12 unit types". The error carries the layout
    // file and the path of the entry to correct.
    const std::size_t units = balance.Units().size();
    if (static_cast<std::size_t>(layout.Lobby.Cards) < units) {
        throw engine::AssetError(
            layout.File(), "/Lobby/Cards",
            fmt::format("{} cards for {} unit types", layout.Lobby.Cards, units));
    }
}

// Runs once the container is built, and connects the parts to services and to each other. Small
// callbacks stand between the battle objects and the services, so the players container and the
// draw machine need not know Level, UIHandler or BattleRoundPanel.
void Inject(engine::Container& c, SceneParts& parts, const GameSceneLayout& layout,
            const engine::Resources& resources) {
    auto balance = c.ResolveShared<GameBalance>();
    auto eventBus = c.ResolveShared<GlobalGameEventBus>();
    auto playerSave = c.ResolveShared<PlayerSave>();
    auto round = c.ResolveShared<Utility::RoundDataManager>();
    auto level = c.ResolveShared<Level>();
    auto player = c.ResolveShared<Player>();
    auto unitsManager = c.ResolveShared<UnitsManager>();
    InjectScreens(c, parts);

    const engine::Ref<Brimholds::UI::UIHandler> handler(parts.ui.handler);
    const engine::Ref<Brimholds::UI::BattleRoundPanel> battle(parts.ui.battle);
    PlayersContainerLinks links;
    // The callbacks into services capture shared pointers by value, so the level and the round
    // data stay alive as long as the links do. A capture by reference would dangle as soon as
    // Inject returns.
    links.Win = [level] { level->Win(); };
    links.Lose = [level] { level->Lose(); };
    links.AddGold = [round](std::int32_t amount) { round->AddGold(amount); };
    links.EnabledObjectSkillFeedback = [battle](bool reset) {
        // The screens are scene components that the callback does not own, so the reference is
        // checked at each call and a call after the panel is gone does nothing.
        if (Brimholds::UI::BattleRoundPanel* live = battle.Get()) {
            live->EnabledObjectSkillFeedback(reset);
        }
    };
    links.ShowBattleScreen = [handler] {
        if (Brimholds::UI::UIHandler* live = handler.Get()) {
            live->ShowByPanelType(Brimholds::UI::UIPanels::Battle, true);
        }
    };
    parts.playersContainer->Construct(c.ResolveShared<EnemyAI>(), player, eventBus,
                                      c.ResolveShared<ISelectedSkills>(), parts.hud.healthBars,
                                      std::move(links));
    parts.playersContainer->SetRevivePanel(parts.ui.revive);

    DrawMechanic::SpinMachine::Dependencies machine;
    machine.unitsManager = unitsManager;
    machine.addGold = [round](std::int32_t amount) { round->AddGold(amount); };
    // A plain pointer into the round data, valid only while that object lives. The shared pointer
    // captured by addGold just above keeps it alive for as long as the machine holds on to that
    // callback.
    machine.onUpdateGoldValue = &round->OnUpdateGoldValue();
    machine.battleExpLevels = balance->BattleExpLevels();
    // Units drawn on the reels go to the player's side: the callback passes the config and count
    // straight to Player::SpawnUnit.
    machine.spawnUnit = [player](const UnitConfig& config, int count) {
        player->SpawnUnit(config, count);
    };
    parts.hud.drawMachine->Init(parts.hud.drawMachineParts, std::move(machine));

    auto sounds = c.ResolveShared<Brimholds::Data::SoundsConfig>();
    parts.ambientStarter->Construct(sounds, parts.soundManager, eventBus);
    // The HUD keeps its own list of click sounds, separate from ui.clickSounds, which
    // InjectScreens has already served. A button missing from both lists gets no sound services
    // from this code.
    for (ButtonClickSound* clickSound : parts.hud.clickSounds) {
        clickSound->Construct(sounds, parts.soundManager);
    }

    parts.timeController->Inject(eventBus);
    // The speed controller receives its services before the speed button is connected to it in the
    // next step.
    parts.speedController->Inject(balance, eventBus, playerSave);
    parts.hud.speedButton->Construct(parts.speedController, parts.hud.speedLabel,
                                     layout.SpeedSprites);
    // By now the players container has its towers, links and revive panel, so the entry point is
    // given one that is fully wired.
    parts.entryPoint->Construct(balance, level, parts.playersContainer,
                                c.ResolveShared<PlayerInput>(), handler,
                                c.ResolveShared<Vesk_Brimholds::Skills::SkillManager>(),
                                c.ResolveShared<Vesk_Brimholds::Skills::SkillCreator>());
    InjectLobby(c, parts, SpecialConfigs(layout, resources));
    WireAutoPilot(parts, balance, round);
}

}  // namespace

int GameScene::AddToBuild(engine::Runtime& runtime, engine::Container& project,
                          engine::Resources resources, UnattendedSource unattended) {
    // The runtime and the project container are captured by reference, while the resources and the
    // unattended source are moved into the callback and live with it. The const references passed
    // to Build leave them intact for the next load.
    return runtime.Scenes().AddToBuild(
        kSceneName, [&runtime, &project, resources = std::move(resources),
                     unattended = std::move(unattended)](engine::Scene& scene) {
            // An empty source counts as attended. The test comes first because calling an empty
            // std::function throws std::bad_function_call.
            Build(scene, runtime, project, resources, unattended && unattended());
        });
}

void GameScene::Build(engine::Scene& scene, engine::Runtime& runtime, engine::Container& project,
                      const engine::Resources& resources, bool unattended) {
    Brimholds::Data::AssetCache cache(resources);
    // Both layouts are locals that end with this call, so a component that needs a layout value
    // later has to take a copy of it.
    const GameSceneLayout layout = *cache.Get<GameSceneLayout>(GameSceneLayout::kAssetName);
    const UiLayout uiLayout = *cache.Get<UiLayout>(UiLayout::kAssetName);
    // Checked before anything is created, so a layout with too few cards fails while the scene is
    // still empty. The balance comes from the project container, as the scene's own does not exist
    // yet.
    CheckCards(uiLayout, project.Resolve<GameBalance>());
    SceneParts parts =
        BuildObjects(scene, runtime, layout, uiLayout, project.Resolve<GameBalance>());
    // The container belongs to the SceneContext component and is used by reference, so it must not
    // be used beyond the life of that component.
    engine::Container& container =
        scene.CreateObject("SceneContext").AddComponent<SceneContext>(project).Container();
    LevelInstaller(runtime, resources,
                   {.BaseCams = parts.cameras,
                    .Templates = parts.templates,
                    .UiHandler = engine::Ref<Brimholds::UI::UIHandler>(parts.ui.handler)})
        .InstallBindings(container);
    PlayersInstaller(runtime, parts.playersContainer).InstallBindings(container);
    // Has to follow both installers and precede Inject: the bindings must be complete before
    // services are resolved from them.
    container.Build();
    Inject(container, parts, layout, resources);
    // Left until last, when Inject has given the autopilot its buttons and services.
    parts.autoPilot->SetDuties(unattended ? AutoPilot::kAll : AutoPilot::kNone);
}

}  // namespace Vesk::Scenes
