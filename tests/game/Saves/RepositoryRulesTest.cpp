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
#include "game/Utility/ArgumentNullError.h"

#include <functional>

namespace {

using namespace Vesk::Brimholds::Saves::Repositories;
using saves_testing::SaveFolder;
using Vesk::TowerUpgradeType;
using Vesk::Utility::ArgumentNullError;
using Vesk::Vesk_Brimholds::Skills::SkillSaveData;

std::shared_ptr<Vesk::SaveKeyRemover> MakeRemover() {
    return std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>());
}

TEST(GameSettingsSaveRepositoryTest, AnUnreadableUnversionedRecordIsCutFromTheFile) {
    SaveFolder folder;
    const auto manager = folder.Open(R"({"General": {"value": {"CurrentVersion": 1}},
        "GameSettingsValues": {"value": {"OnSounds": 0, "OnMusic": false}}})");
    GameSettingsSaveRepository repository(manager, MakeRemover());

    EXPECT_EQ(repository.Load(), Vesk::Brimholds::Data::GameSettingsData{});

    const nlohmann::json onDisk = folder.OnDisk();
    EXPECT_FALSE(onDisk.contains("GameSettingsValues"));
    EXPECT_TRUE(onDisk.contains("General"));
    EXPECT_FALSE(manager->KeyExists("GameSettingsValues"));
}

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
    EXPECT_EQ(tower.TowerUpgradeCount, 1);

    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 6U);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "General.CurrentLevel is -3"));
}

TEST(RepositoryConstructionTest, AMissingArgumentIsNamed) {
    SaveFolder folder;
    const auto manager = folder.Open();
    const auto refunder =
        std::make_shared<saves_testing::FakeSkillRefunder>(std::set<std::string, std::less<>>{});
    const auto deferred = std::make_shared<Vesk::DeferredActionManager>();
    struct Construction {
        std::string parameter;
        std::function<void()> construct;
    };
    const std::vector<Construction> constructions = {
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
    for (const Construction& construction : constructions) {
        try {
            construction.construct();
            ADD_FAILURE() << construction.parameter << " was not checked";
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), construction.parameter);
        }
    }
}

}  // namespace
