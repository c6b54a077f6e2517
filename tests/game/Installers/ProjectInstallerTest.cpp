// The project container as the installer binds it: every service once, interfaces sharing their
// class's instance, one save file behind every writer, and the profile's load through it.

#include "engine/audio/AudioSystem.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/ScriptedAdsSdk.h"
#include "game/AdsController.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/PlayerInput.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/GameSettings.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Installers/ProjectInstaller.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"
#include "game/Saves/SaveFolder.h"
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

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Container;
using nlohmann::json;
using saves_testing::SaveFolder;
using Vesk::ProjectInstaller;
using Vesk::TypeResource;
using namespace Vesk::Brimholds::Data;
using namespace Vesk::Brimholds::Saves::Repositories;
using namespace Vesk::Vesk_Brimholds::Skills;

// Holds the loaded configs and a save folder, but no container. Each test builds its own, after it
// has put the records it needs into the folder.
class ProjectInstallerTest : public ::testing::Test {
protected:
    // The members exist by the time this body runs. The buy costs are set by hand to 100, 200 and
    // 300 so that expected amounts do not move with the balance data, and the audio assets are
    // loaded before a test installs the sound manager.
    ProjectInstallerTest() {
        buyConfig->SetParsedFromBalanceSheetCost({100, 200, 300});
        app.GetRuntime().Local<engine::AudioSystem>().LoadAssets(resources);
    }

    // Each call makes a new SaveFile on the same path, while the configs are shared pointers to
    // the fixture's own objects, which lets tests compare identities. The clock returns the same
    // default time on each call. The values are positional, so they must follow the field order of
    // References.
    [[nodiscard]] ProjectInstaller::References References() {
        return {balance,
                buyConfig,
                skills,
                std::make_shared<engine::SaveFile>(folder.SavePath()),
                [] { return LocalDateTime{}; },
                std::nullopt,
                nullptr,
                nullptr};
    }
    // A container built from the installer over the folder's save file as it is now.
    [[nodiscard]] std::unique_ptr<Container> Build() {
        // The installer is a temporary that is gone before the container is built, so its bindings
        // must not refer back to it.
        auto container = std::make_unique<Container>();
        ProjectInstaller(app.GetRuntime(), resources, References()).InstallBindings(*container);
        container->Build();
        return container;
    }
    // Reads the file on disk instead of asking a SaveFile, so a record counts only once it was
    // really written. The set makes the comparison independent of the order of records.
    [[nodiscard]] std::set<std::string> StoredKeys() const {
        std::set<std::string> keys;
        // Named on purpose: items() only refers to the document, so it has to outlive the loop.
        const json document = folder.OnDisk();
        for (const auto& [key, value] : document.items()) {
            keys.insert(key);
        }
        return keys;
    }

    engine::HeadlessApp app;
    engine::Resources resources;
    // The order of these members matters: cache is built from resources, and balance and skills
    // are loaded through cache in their initializers.
    AssetCache cache{resources};
    std::shared_ptr<GameBalance> balance = GameBalance::Load(cache);
    std::shared_ptr<SkillCollectionConfig> skills = SkillCollectionConfig::Load(cache);
    // Has no costs yet; the constructor body fills them in.
    std::shared_ptr<SkillBuyConfig> buyConfig = std::make_shared<SkillBuyConfig>();
    SaveFolder folder;
};

// Resolves T twice and gives its address, which must not change.
template <class T>
const void* ResolvedOnce(Container& container) {
    // The address is returned without its type, so that services of unrelated classes can be put
    // into one set and compared.
    T& first = container.Resolve<T>();
    EXPECT_EQ(&first, &container.Resolve<T>()) << typeid(T).name();
    return &first;
}

TEST_F(ProjectInstallerTest, EveryServiceIsOneInstanceForTheRun) {
    auto container = Build();
    // Every instantiation of the helper has the same signature, which lets one list hold a check
    // for each service type. A newly bound service needs its own row here to be covered.
    const std::vector<std::function<const void*(Container&)>> services{
        ResolvedOnce<ResourceController>,
        ResolvedOnce<ResourceSaveHelper>,
        ResolvedOnce<Vesk::PlayerInput>,
        ResolvedOnce<Vesk::GameSettings>,
        ResolvedOnce<PlayerSave>,
        ResolvedOnce<GeneralSaveRepository>,
        ResolvedOnce<GameSettingsSaveRepository>,
        ResolvedOnce<CurrencySaveRepository>,
        ResolvedOnce<SkillsSaveRepository>,
        ResolvedOnce<Vesk::SaveRepositoryManager>,
        ResolvedOnce<SkillBuyCountSaveRepository>,
        ResolvedOnce<TowerUpgradeSaveRepository>,
        ResolvedOnce<GeneralManager>,
        ResolvedOnce<ThresholdEvolutionsManager>,
        ResolvedOnce<SkillSaveManager>,
        ResolvedOnce<SkillBuyCountSaveManager>,
        ResolvedOnce<Vesk::SaveKeyFinder>,
        ResolvedOnce<Vesk::SaveKeyRemover>,
        ResolvedOnce<Vesk::Utility::RoundDataManager>,
        ResolvedOnce<Vesk::GlobalGameEventBus>,
        ResolvedOnce<SkillCostGetter>,
        ResolvedOnce<SkillBuyCounter>,
        ResolvedOnce<Vesk::DeferredActionManager>,
    };
    std::set<const void*> instances;
    for (const auto& resolve : services) {
        instances.insert(resolve(*container));
    }
    // The set drops repeated addresses. If two of the 23 services resolved to the same object, it
    // would hold 22 and the check would fail.
    EXPECT_EQ(instances.size(), services.size());
}

TEST_F(ProjectInstallerTest, InterfacesShareTheirClassInstance) {
    auto container = Build();
    // The class pointer is converted to the interface before the comparison, so this holds even
    // where the interface is not at the start of the object. A separate instance behind an
    // interface would leave its callers with state of their own.
    EXPECT_EQ(&container->Resolve<IResourceController>(),
              &container->Resolve<ResourceController>());
    EXPECT_EQ(&container->Resolve<IResourceSaver>(), &container->Resolve<CurrencySaveRepository>());
    EXPECT_EQ(&container->Resolve<ISkillSaver>(), &container->Resolve<SkillSaveManager>());
    EXPECT_EQ(&container->Resolve<ISkillBuyCountSaver>(),
              &container->Resolve<SkillBuyCountSaveManager>());
}

TEST_F(ProjectInstallerTest, TheAssetsAreBoundAsTheInstancesGiven) {
    auto container = Build();
    EXPECT_EQ(container->ResolveShared<GameBalance>(), balance);
    // These three configs are not passed to the installer on their own; they have to be the very
    // objects inside the balance.
    EXPECT_EQ(container->ResolveShared<BattleUpgradesConfig>(), balance->BattleUpgrades());
    EXPECT_EQ(container->ResolveShared<PlayerTowerConfig>(), balance->PlayerTower());
    EXPECT_EQ(container->ResolveShared<SoundsConfig>(), balance->Sounds());
    EXPECT_EQ(container->ResolveShared<SkillBuyConfig>(), buyConfig);
    EXPECT_EQ(container->ResolveShared<SkillCollectionConfig>(), skills);
}

TEST_F(ProjectInstallerTest, BuildingTheContainerReadsAndWritesNothing) {
    // One existing record makes both mistakes visible: a write while building would add keys to
    // it, and a reset would remove it.
    folder.Open(SaveFolder::OneEntry("General", R"({"CurrentVersion": 9})"));
    auto container = Build();
    // The folder still holds exactly the record it started with, so the work on saves has to wait
    // until a service is resolved.
    EXPECT_EQ(StoredKeys(), std::set<std::string>{"General"});
}

TEST_F(ProjectInstallerTest, AFreshInstallThroughTheContainerWritesTheFiveRecords) {
    // The folder starts without records, and building adds none. The five expected below appear
    // when PlayerSave and GameSettings are resolved.
    auto container = Build();
    (void)container->Resolve<PlayerSave>();
    (void)container->Resolve<Vesk::GameSettings>();
    // GameSettingsValues is not among the five. It is found on disk in the next test, after a
    // setting was changed.
    EXPECT_EQ(StoredKeys(), (std::set<std::string>{"General", "ResourceControllerKey",
                                                   "SpellBuyCount", "Spells_key", "TowerUpgrade"}));
}

TEST_F(ProjectInstallerTest, EveryWriterGoesThroughTheOneSaveFile) {
    auto container = Build();
    auto& profile = container->Resolve<PlayerSave>();

    // The four changes take different routes: the settings, the profile twice and the resource
    // controller through its interface.
    container->Resolve<Vesk::GameSettings>().SetParam("OnMusic", false);
    profile.SetTutorialStep(3);
    container->Resolve<IResourceController>().Add(TypeResource::Gold, 25);
    profile.AddUnitLevel(2);

    // Read once after all the changes, so the four records must be there together and no write may
    // have lost an earlier one.
    const json onDisk = folder.OnDisk();
    EXPECT_EQ(onDisk["GameSettingsValues"]["value"]["OnMusic"], false);
    EXPECT_EQ(onDisk["CurrentStepSave"]["value"], 3);
    EXPECT_EQ(onDisk["ResourceControllerKey"]["value"]["Resources"]["Gold"], 25);
    // The argument 2 of AddUnitLevel arrives as x, and y is 1 after a single call.
    EXPECT_EQ(onDisk["General"]["value"]["Units"], json::parse(R"([{"x": 2, "y": 1}])"));
}

TEST_F(ProjectInstallerTest, ARemovedSkillIsRefundedOnceThroughTheContainer) {
    folder.Open(SaveFolder::OneEntry("SpellBuyCount", R"({"CurrentVersion": 1, "BuyCount": 1})"));
    {
        // Adds a second record next to the one just written. The inner block closes this SaveFile
        // before Build opens its own on the same path, so two of them never hold the records at
        // once.
        engine::SaveFile file(folder.SavePath());
        // The saved skill is open at level 3, under an ID that is meant to be absent from the
        // loaded collection.
        file.Save("Spells_key", json::parse(R"({"CurrentVersion": 1, "Skills": [
            {"ID": "Removed", "IsOpen": true, "Level": 3}]})"));
    }
    auto container = Build();

    auto& profile = container->Resolve<PlayerSave>();
    // The deferred actions run twice with another load of the skills between them. If the second
    // round paid again, the balance below would be 800 instead of 400.
    profile.InvokeDeferredActions();
    (void)container->Resolve<ISkillSaver>().LoadSkills();
    profile.InvokeDeferredActions();

    EXPECT_EQ(container->Resolve<IResourceController>().Get(TypeResource::Rubin), 400);
    // The refund must be on disk as well as in the controller, or it would be lost at the next
    // start.
    EXPECT_EQ(folder.OnDisk()["ResourceControllerKey"]["value"]["Resources"]["Rubin"], 400);
    // The entry has to leave the save too, since finding it again at the next start could lead to
    // another refund.
    EXPECT_TRUE(folder.OnDisk()["Spells_key"]["value"]["Skills"].empty());
}

TEST_F(ProjectInstallerTest, AMissingReferenceIsNamed) {
    // Pairs the parameter name the error must carry with the change that takes this reference
    // away. The names start in lower case, unlike the fields they stand for.
    const std::vector<std::pair<std::string, std::function<void(ProjectInstaller::References&)>>>
        cases{
            {"balance", [](auto& r) { r.Balance = nullptr; }},
            {"spellBuyConfig", [](auto& r) { r.SpellBuyConfig = nullptr; }},
            {"spellCollectionConfig", [](auto& r) { r.SpellCollectionConfig = nullptr; }},
            {"saveFile", [](auto& r) { r.SaveFile = nullptr; }},
            {"localClock", [](auto& r) { r.LocalClock = nullptr; }},
        };
    for (const auto& [name, drop] : cases) {
        // A fresh set for each case, so that the reference dropped in one is present again in the
        // next.
        ProjectInstaller::References references = References();
        drop(references);
        try {
            // The error has to come from the constructor, before any binding is made.
            ProjectInstaller(app.GetRuntime(), resources, references);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << name << " was not missed";
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), name);
        }
    }
}

TEST_F(ProjectInstallerTest, SoundAndHapticSingletonsAreMadeFirstAndGetTheirSettingsWhenBuilt) {
    // Does the steps of Build by hand, because the test has to look at the singletons between
    // installing and building.
    auto container = std::make_unique<Container>();
    ProjectInstaller(app.GetRuntime(), resources, References()).InstallBindings(*container);
    Vesk::SoundManager* sound = Vesk::SoundManager::Instance(app.GetRuntime());
    Vesk::HapticManager* haptics = Vesk::HapticManager::Instance(app.GetRuntime());
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(haptics, nullptr);
    EXPECT_EQ(sound->GetGameObject().Name(), "[SINGLETON]SoundManager");
    // Resolving gives the singleton itself, so code that uses Instance and code that gets it
    // injected share one object.
    EXPECT_EQ(&container->Resolve<Vesk::SoundManager>(), sound);

    // Capturing starts after the installation, so the check for errors covers the messages logged
    // from here on, including those of the build.
    engine::LogCapture log;
    container->Build();
    // Nothing was saved in this test, so sounds and vibration are expected to be on by default.
    EXPECT_TRUE(sound->IsSounds());
    EXPECT_TRUE(haptics->IsVibration());
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(ProjectInstallerTest, TheAdsControllerGetsTheBoundSdkAndKeysWhenBuilt) {
    auto sdk = std::make_shared<engine::ScriptedAdsSdk>();
    const nlohmann::json ids = {{"MediationAppKey", "0123abcde"},
                                {"BannerId", ""},
                                {"InterstitialId", "interstitial0002"},
                                {"NativeId", ""},
                                {"RewardedId", ""}};
    // The shared helper leaves both ads fields null; this test fills them in before the installer
    // sees them.
    ProjectInstaller::References references = References();
    references.AdsSdk = sdk;
    references.Ads = std::make_shared<Vesk::AdsConfig>(
        Vesk::AdsConfig::FromJson(engine::JsonReader(ids, "Ads.json")));
    auto container = std::make_unique<Container>();
    ProjectInstaller(app.GetRuntime(), resources, references).InstallBindings(*container);
    container->Build();

    Vesk::AdsController* ads = Vesk::AdsController::Instance(app.GetRuntime());
    ASSERT_NE(ads, nullptr);
    // Init comes after Build, because the controller gets its SDK and keys while the container is
    // built.
    ads->Init();
    // Exactly one request is expected, and the assertion also protects the access to element 0
    // below.
    ASSERT_EQ(sdk->InitRequests().size(), 1u);
    EXPECT_EQ(sdk->InitRequests()[0].appKey, "0123abcde");
    EXPECT_EQ(sdk->InterstitialAdObject()->AdUnitId(), "interstitial0002");
    // The scene loader is a project service too.
    EXPECT_NE(container->TryResolve<Vesk::SceneLoader>(), nullptr);
}

}  // namespace
