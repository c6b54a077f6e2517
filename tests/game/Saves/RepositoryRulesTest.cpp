// Per-repository rules beside the shared load: the settings cut, indices read from the file, and
// missing constructor arguments.

#include <gtest/gtest.h>

#include "FakeSkillRefunder.h"
#include "SaveFolder.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/SkillBuyConfig.h"
#include "game/Skills/SkillBuyCountSaveManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Utility/ArgumentNullError.h"

#include <functional>

namespace {

using namespace Vesk::Brimholds::Saves::Repositories;
using saves_testing::SaveFolder;
using Vesk::TowerUpgradeType;
using Vesk::Utility::ArgumentNullError;
using Vesk::Vesk_Brimholds::Skills::SkillSaveData;

// Covers rules that single repositories add to loading: what happens to settings that cannot be
// read, the lowest value a stored level may have, and the name reported for a null constructor
// argument. The settings tests load once and then compare the file, since the outcome depends on
// whether the value is an object and whether it has a version. The index test loads four records
// through one manager and counts the warnings they leave together. The construction test keeps its
// constructor calls in functions and runs them in one loop.
std::shared_ptr<Vesk::SaveKeyRemover> MakeRemover() {
    return std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>());
}

TEST(GameSettingsSaveRepositoryTest, AnUnversionedValueThatIsNoRecordIsKeptAsideThenCut) {
    SaveFolder folder;
    // The General entry is there to show that the cut removes one key and leaves its neighbour.
    const auto manager = folder.Open(R"({"General": {"value": {"CurrentVersion": 1}},
        "GameSettingsValues": {"value": ["OnSounds", 0]}})");
    GameSettingsSaveRepository repository(manager, MakeRemover());

    // An array has no fields to rescue and no version, so the load returns plain defaults and
    // takes the entry out of the file.
    EXPECT_EQ(repository.Load(), Vesk::Brimholds::Data::GameSettingsData{});

    const nlohmann::json onDisk = folder.OnDisk();
    EXPECT_FALSE(onDisk.contains("GameSettingsValues"));
    EXPECT_TRUE(onDisk.contains("General"));
    // The manager must agree with the disk, or a later check in the same run would still find the
    // removed key.
    EXPECT_FALSE(manager->KeyExists("GameSettingsValues"));
    // The side file is all that is left of the stored value after the cut, so it must hold the
    // whole array.
    EXPECT_EQ(nlohmann::json::parse(testing_support::ReadText(folder.SavePath().string() +
                                                              ".GameSettingsValues.damaged")),
              nlohmann::json::parse(R"(["OnSounds", 0])"));
}

// An object without a version is read field by field: OnSounds is 0, which is not accepted as a
// boolean and becomes the default true, while the valid false of OnMusic is kept.
TEST(GameSettingsSaveRepositoryTest, ABadFieldTakesItsDefaultAndTheRecordStays) {
    SaveFolder folder;
    const std::string text =
        SaveFolder::OneEntry("GameSettingsValues", R"({"OnSounds": 0, "OnMusic": false})");
    const auto manager = folder.Open(text);

    const auto settings = GameSettingsSaveRepository(manager, MakeRemover()).Load();

    EXPECT_TRUE(settings.OnSounds);
    EXPECT_FALSE(settings.OnMusic);
    // The default is applied to the loaded record only; the stored 0 remains in the file.
    EXPECT_EQ(folder.Text(), text);
}

// The same bad field in a record that does carry a version gives the defaults, but the entry is
// not cut as the array above is.
TEST(GameSettingsSaveRepositoryTest, AnUnreadableVersionedRecordStaysInTheFile) {
    SaveFolder folder;
    const std::string text =
        SaveFolder::OneEntry("GameSettingsValues", R"({"CurrentVersion": 1, "OnSounds": 0})");
    GameSettingsSaveRepository repository(folder.Open(text), MakeRemover());

    EXPECT_EQ(repository.Load(), Vesk::Brimholds::Data::GameSettingsData{});
    EXPECT_EQ(folder.Text(), text);
}

TEST(StoredIndexTest, LevelsBelowTheirFloorAreRaisedWithALogLine) {
    SaveFolder folder;
    // Must be in place before the first load, because the warnings of all four repositories are
    // counted at the end.
    engine::LogCapture log;
    const auto manager = folder.Open(R"({
        "General": {"value": {"CurrentVersion": 1, "CurrentLevel": -3, "Seed": 1,
                              "Units": [{"x": 1, "y": -2}, {"x": 2, "y": 3}]}},
        "SpellBuyCount": {"value": {"CurrentVersion": 1, "BuyCount": -4}},
        "Spells_key": {"value": {"CurrentVersion": 1,
                                 "Skills": [{"ID": "1", "IsOpen": true, "Level": -1}]}},
        "TowerUpgrade": {"value": {"Upgrades": {"MaxHealth": -1, "HealthRegeneration": 2},
                                   "TowerUpgradeCount": 0, "CurrentVersion": 0}}})");

    const auto general = GeneralSaveRepository(manager).Load();
    EXPECT_EQ(general.CurrentLevel, 0);
    // Only the coordinate below 0 moves: (1, -2) becomes (1, 0), and (2, 3) stays as it is.
    EXPECT_EQ(general.Units, (std::vector<Vesk::Brimholds::Data::IntPair>{{1, 0}, {2, 3}}));
    EXPECT_EQ(SkillBuyCountSaveRepository(manager).Load().BuyCount, 0);
    const auto skills = SkillsSaveRepository(manager,
                                             std::make_shared<saves_testing::FakeSkillRefunder>(
                                                 std::set<std::string, std::less<>>{"1"}),
                                             std::make_shared<Vesk::DeferredActionManager>())
                            .Load();
    EXPECT_EQ(skills.Skills, (std::vector<SkillSaveData>{{"1", true, 0}}));
    const auto tower = TowerUpgradeSaveRepository(manager).Load();
    EXPECT_EQ(tower.Upgrades.at(TowerUpgradeType::MaxHealth), 0);
    EXPECT_EQ(tower.Upgrades.at(TowerUpgradeType::HealthRegeneration), 2);
    // The floor here is 1 and not 0, so a stored 0 is raised as well.
    EXPECT_EQ(tower.TowerUpgradeCount, 1);

    // Counts only warnings with the wording shared by raised values. Six are expected:
    // CurrentLevel -3, y -2, BuyCount -4, skill Level -1, MaxHealth -1 and TowerUpgradeCount 0.
    std::size_t moved = 0;
    for (const std::string& warning : log.Messages(engine::LogLevel::Warning)) {
        moved += warning.find("in the save file, below") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(moved, 6U);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "General.CurrentLevel is -3"));
}

TEST(RepositoryConstructionTest, AMissingArgumentIsNamed) {
    SaveFolder folder;
    const auto manager = folder.Open();
    const auto refunder =
        std::make_shared<saves_testing::FakeSkillRefunder>(std::set<std::string, std::less<>>{});
    const auto deferred = std::make_shared<Vesk::DeferredActionManager>();
    // The call is wrapped in a function so that it throws inside the try block of the loop and not
    // while the table is being built.
    struct Construction {
        std::string parameter;
        std::function<void()> construct;
    };
    // Rows pass one null and valid values for the rest, so the reported name can only come from
    // that argument. The vector is not const because the rows for the longer constructor are
    // appended later.
    std::vector<Construction> constructions = {
        {"saveFile", [] { Vesk::SaveRepositoryManager(nullptr); }},
        {"saveRepositoryManager", [] { GeneralSaveRepository(nullptr); }},
        {"saveRepositoryManager", [] { CurrencySaveRepository(nullptr); }},
        {"saveRepositoryManager", [] { SkillBuyCountSaveRepository(nullptr); }},
        {"saveRepositoryManager", [] { TowerUpgradeSaveRepository(nullptr); }},
        {"saveRepositoryManager", [] { GameSettingsSaveRepository(nullptr, MakeRemover()); }},
        {"saveKeyRemover", [&] { GameSettingsSaveRepository(manager, nullptr); }},
        {"saveRepositoryManager", [&] { SkillsSaveRepository(nullptr, refunder, deferred); }},
        {"skillRefunder", [&] { SkillsSaveRepository(manager, nullptr, deferred); }},
        {"deferredActionManager", [&] { SkillsSaveRepository(manager, refunder, nullptr); }},
        {"saveKeyFinder", [] { Vesk::SaveKeyRemover(nullptr); }},
    };
    // The refunding dependencies, in the order the skills repository takes them.
    namespace Skills = Vesk::Vesk_Brimholds::Skills;
    const auto collection = std::make_shared<Skills::SkillCollectionConfig>();
    // Built from the inside out over the same manager: the repository goes into the save manager,
    // which goes into the counter. The wallet below is put together the same way.
    const auto counter = std::make_shared<Skills::SkillBuyCounter>(
        std::make_shared<Skills::SkillBuyCountSaveManager>(
            std::make_shared<SkillBuyCountSaveRepository>(manager)));
    const auto prices =
        std::make_shared<Skills::SkillCostGetter>(std::make_shared<Skills::SkillBuyConfig>());
    const auto wallet =
        std::make_shared<Skills::ResourceController>(std::make_shared<Skills::ResourceSaveHelper>(
            std::make_shared<CurrencySaveRepository>(manager)));
    // Covers the constructor that takes the refunding parts one by one instead of a ready
    // refunder. The functions capture by reference, so these objects must outlive the loop, which
    // they do as locals of the test.
    const std::vector<Construction> skillsRepository = {
        {"saveRepositoryManager",
         [&] { SkillsSaveRepository(nullptr, collection, counter, prices, wallet, deferred); }},
        {"skillCollectionConfig",
         [&] { SkillsSaveRepository(manager, nullptr, counter, prices, wallet, deferred); }},
        {"skillBuyCounter",
         [&] { SkillsSaveRepository(manager, collection, nullptr, prices, wallet, deferred); }},
        {"skillCostGetter",
         [&] { SkillsSaveRepository(manager, collection, counter, nullptr, wallet, deferred); }},
        {"resourceController",
         [&] { SkillsSaveRepository(manager, collection, counter, prices, nullptr, deferred); }},
        {"deferredActionManager",
         [&] { SkillsSaveRepository(manager, collection, counter, prices, wallet, nullptr); }},
        {"saveRepositoryManager",
         [&] { SkillsSaveRepository(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
    };
    constructions.insert(constructions.end(), skillsRepository.begin(), skillsRepository.end());
    for (const Construction& construction : constructions) {
        // A constructor that accepts the null is reported by parameter name and the loop goes on.
        // An exception of another type is not caught here and ends the test.
        try {
            construction.construct();
            ADD_FAILURE() << construction.parameter << " was not checked";
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), construction.parameter);
        }
    }
}

}  // namespace
