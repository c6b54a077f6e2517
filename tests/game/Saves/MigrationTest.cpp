// Older layouts read through the migrations, records that cannot be read as a whole, and the
// version probe.

#include <gtest/gtest.h>

#include "FakeSkillRefunder.h"
#include "SaveFolder.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"

namespace {

using namespace Vesk::Brimholds::Saves::Repositories;
using saves_testing::SaveFolder;
using Vesk::TypeResource;
using Vesk::Brimholds::Data::General;
using Vesk::Brimholds::Saves::Data::CurrencySaveData;
using Vesk::Vesk_Brimholds::Skills::SkillSaveData;

// Loads hand-written save text through the repositories and checks the record that comes back, the
// warnings logged and any side file left beside the save. A test wraps one JSON value in a
// single-entry file, opens new save services over it and calls Load, so the values go through the
// same reading path as a real save. The fixture holds the folder and the log capture, and both are
// new for each test. The probe test at the end skips Load and asks a repository for the stored
// version alone.
class MigrationTest : public ::testing::Test {
protected:
    // Writes the file anew and builds a new manager on each call, so a table of layouts can run
    // through one folder without a row seeing the text of the row before it.
    General LoadGeneral(const std::string& value) {
        return GeneralSaveRepository(_folder.Open(SaveFolder::OneEntry("General", value))).Load();
    }
    CurrencySaveData LoadCurrency(const std::string& value) {
        return CurrencySaveRepository(
                   _folder.Open(SaveFolder::OneEntry("ResourceControllerKey", value)))
            .Load();
    }

    SaveFolder _folder;
    // Exists before the test body runs, so warnings raised while a file is opened or loaded can be
    // queried afterwards.
    engine::LogCapture _log;
};

// The braces of expected fill CurrentVersion, CurrentLevel, Seed and Units in that order.
struct GeneralLayout {
    std::string name;
    std::string value;
    General expected;
};

TEST_F(MigrationTest, GeneralLayouts) {
    // Version 0 input is saved field by field: with "Units": "bad" the level 4 and seed 9 survive
    // and only the units come back empty. A version 1 record with a bad level loses everything and
    // becomes level 0, seed 100. A missing seed also reads as 100, and version -4 takes the same
    // path as version 0.
    const std::vector<GeneralLayout> layouts = {
        {"version 0 without units", R"({"CurrentLevel": 5, "Seed": 7})", {1, 5, 7, {}}},
        {"version 0 with an empty unit list",
         R"({"CurrentLevel": 5, "Seed": 7, "Units": []})",
         {1, 5, 7, {}}},
        {"version 0 unreadable as a whole",
         R"({"CurrentLevel": 4, "Seed": 9, "Units": "bad"})",
         {1, 4, 9, {}}},
        {"version 1 unreadable: defaults",
         R"({"CurrentVersion": 1, "CurrentLevel": "x"})",
         {1, 0, 100, {}}},
        {"not an object at all", "[1, 2]", {1, 0, 100, {}}},
        {"a negative version migrates from 0",
         R"({"CurrentVersion": -4, "CurrentLevel": 2})",
         {1, 2, 100, {}}},
        {"version 1 as written",
         R"({"CurrentVersion": 1, "CurrentLevel": 3, "Seed": 1,
             "Units": [{"x": 2, "y": 4}]})",
         {1, 3, 1, {{2, 4}}}},
    };
    for (const GeneralLayout& layout : layouts) {
        EXPECT_EQ(LoadGeneral(layout.value), layout.expected) << layout.name;
    }
}

// A record without CurrentVersion counts as version 0. Keys may be names or numbers, so "1": 40
// lands on Gold next to "Rubin": 3.
TEST_F(MigrationTest, CurrencyFromVersion0ReadsEveryDictionaryAndFillsTheRest) {
    const CurrencySaveData record = LoadCurrency(
        R"({"Resources": {"Rubin": 3, "1": 40}, "LastAddedValue": {"Rubin": [1, 2]}})");

    EXPECT_EQ(record.CurrentVersion, 2);
    EXPECT_EQ(record.Resources.at(TypeResource::Rubin), 3);
    EXPECT_EQ(record.Resources.at(TypeResource::Gold), 40);
    // Yellow is in neither dictionary of the input; a missing amount becomes 0 and a missing
    // history an empty list, so both maps end with seven entries.
    EXPECT_EQ(record.Resources.at(TypeResource::Yellow), 0);
    EXPECT_EQ(record.Resources.size(), 7U);
    EXPECT_EQ(record.LastAddedValue.at(TypeResource::Rubin), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(record.LastAddedValue.at(TypeResource::Gold).empty());
    EXPECT_EQ(record.LastAddedValue.size(), 7U);
}

// The version 1 input lists six currencies and no Emerald. The step to version 2 adds it with
// amount 0 and an empty history, and must leave the amounts and the order of the stored histories
// alone.
TEST_F(MigrationTest, CurrencyFromVersion1AddsEmeraldAndKeepsTheOthers) {
    const CurrencySaveData record = LoadCurrency(R"({"CurrentVersion": 1,
        "Resources": {"Rubin": 10, "Gold": 20, "Blue": 1, "Green": 2, "Purple": 3, "Yellow": 4},
        "LastAddedValue": {"Rubin": [10], "Gold": [5, 15], "Blue": [], "Green": [], "Purple": [],
                           "Yellow": []}})");

    EXPECT_EQ(record.CurrentVersion, 2);
    EXPECT_EQ(record.Resources.at(TypeResource::Emerald), 0);
    EXPECT_TRUE(record.LastAddedValue.at(TypeResource::Emerald).empty());
    EXPECT_EQ(record.Resources.at(TypeResource::Rubin), 10);
    EXPECT_EQ(record.Resources.at(TypeResource::Yellow), 4);
    EXPECT_EQ(record.LastAddedValue.at(TypeResource::Gold), (std::vector<std::int32_t>{5, 15}));
}

// One bad history must not cost the player the amounts: Rubin keeps 5 while its history "x", a
// string where a list belongs, becomes empty. The six currencies missing from the text are filled
// in as well.
TEST_F(MigrationTest, ADamagedHistoryKeepsTheAmountsAndTheStoredTextIsKeptAside) {
    const std::string value =
        R"({"CurrentVersion": 1, "Resources": {"Rubin": 5}, "LastAddedValue": {"Rubin": "x"}})";
    const CurrencySaveData record = LoadCurrency(value);

    EXPECT_EQ(record.CurrentVersion, 2);
    EXPECT_EQ(record.Resources.at(TypeResource::Rubin), 5);
    EXPECT_EQ(record.Resources.size(), 7U);
    EXPECT_EQ(record.LastAddedValue.size(), 7U);
    EXPECT_TRUE(record.LastAddedValue.at(TypeResource::Rubin).empty());
    // The warning gives the path from the save key down to the dictionary entry, plus the value
    // found there.
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Warning,
                              R"(ResourceControllerKey.LastAddedValue.Rubin holds "x")"));
    // The side file is named after the save file, the key and "damaged", and holds only the value,
    // without the entry around it. Comparing parsed JSON leaves spacing out of the check.
    EXPECT_EQ(nlohmann::json::parse(testing_support::ReadText(_folder.SavePath().string() +
                                                              ".ResourceControllerKey.damaged")),
              nlohmann::json::parse(value));
}

// A bare 3 is no object, yet the migration understands it, so it is no damage: no side file and no
// warning.
TEST_F(MigrationTest, AnOlderLayoutThatTheMigrationsReadIsNotKeptAside) {
    (void)SkillBuyCountSaveRepository(_folder.Open(SaveFolder::OneEntry("SpellBuyCount", "3")))
        .Load();

    EXPECT_FALSE(std::filesystem::exists(_folder.SavePath().string() + ".SpellBuyCount.damaged"));
    EXPECT_TRUE(_log.Messages(engine::LogLevel::Warning).empty());
}

// Only a whole number counts as a bare buy count: 3 gives 3, while the string "three" and 2.5 both
// give 0, with no rounding to 2. The last layout is a current record, whose 8 passes through
// unchanged.
TEST_F(MigrationTest, SkillBuyCountFromABareNumber) {
    struct Layout {
        std::string value;
        std::int32_t count;
    };
    for (const Layout& layout : {Layout{"3", 3}, Layout{"\"three\"", 0}, Layout{"2.5", 0},
                                 Layout{R"({"CurrentVersion": 1, "BuyCount": 8})", 8}}) {
        const auto record = SkillBuyCountSaveRepository(
                                _folder.Open(SaveFolder::OneEntry("SpellBuyCount", layout.value)))
                                .Load();
        EXPECT_EQ(record.CurrentVersion, 1) << layout.value;
        EXPECT_EQ(record.BuyCount, layout.count) << layout.value;
    }
}

TEST_F(MigrationTest, SkillsFromABareArray) {
    // Holds both ids of the stored array, so the test depends on the array layout and not on how
    // an unknown id is treated.
    const auto refunder = std::make_shared<saves_testing::FakeSkillRefunder>(
        std::set<std::string, std::less<>>{"4", "9"});
    SkillsSaveRepository repository(
        _folder.Open(SaveFolder::OneEntry(
            "Spells_key",
            R"([{"ID": "9", "IsOpen": true, "Level": 2}, {"ID": "4", "IsOpen": false, "Level": 0}])")),
        refunder, std::make_shared<Vesk::DeferredActionManager>());

    const auto record = repository.Load();

    EXPECT_EQ(record.CurrentVersion, 1);
    // The array order is kept, 9 before 4, and the entries are not sorted by id.
    EXPECT_EQ(record.Skills, (std::vector<SkillSaveData>{{"9", true, 2}, {"4", false, 0}}));
}

TEST_F(MigrationTest, SettingsAtVersion0KeepTheirValues) {
    const auto manager = _folder.Open(
        SaveFolder::OneEntry("GameSettingsValues", R"({"OnMusic": false, "MusicVolume": 0.5})"));
    const auto record =
        GameSettingsSaveRepository(manager, std::make_shared<Vesk::SaveKeyRemover>(
                                                std::make_shared<Vesk::SaveKeyFinder>()))
            .Load();

    EXPECT_EQ(record.CurrentVersion, 1);
    EXPECT_FALSE(record.OnMusic);
    // OnSounds is not in the stored text, so it takes its default of true.
    EXPECT_TRUE(record.OnSounds);
    EXPECT_FLOAT_EQ(record.MusicVolume, 0.5f);
    // A readable record stays in the file even though it has no version.
    EXPECT_TRUE(_folder.OnDisk().contains("GameSettingsValues"));
}

// The current layout of this record is version 0, so there is no older one to migrate from, and
// one bad level sends the whole record to its defaults.
TEST_F(MigrationTest, TowerUpgradesHaveNoMigrationAndUnreadableOnesLoadTheDefaults) {
    const auto manager = _folder.Open(
        SaveFolder::OneEntry("TowerUpgrade", R"({"Upgrades": {"MaxHealth": "lots"}})"));
    const auto record = TowerUpgradeSaveRepository(manager).Load();

    EXPECT_EQ(record, Vesk::Brimholds::Saves::Data::TowerUpgradeSaveData{});
}

TEST(VersionProbeTest, ReadsOnlyAnIntegerCurrentVersionInsideValue) {
    struct Probe {
        std::string text;
        std::int32_t version;
    };
    // The probe returns the number as stored, so -2 stays -2 here although a load treats a
    // negative version as 0. Anything else gives 0: a string, a fraction, a version outside
    // "value", another key, or text that lacks its last brace. 5000000000 is above the 32-bit
    // maximum of 2147483647 and gives 0, not a truncated number.
    const std::vector<Probe> probes = {
        {R"({"General": {"value": {"CurrentVersion": 7}}})", 7},
        {R"({"General": {"value": {"CurrentVersion": -2}}})", -2},
        {R"({"General": {"value": {"CurrentLevel": 7}}})", 0},
        {R"({"General": {"value": {"CurrentVersion": "7"}}})", 0},
        {R"({"General": {"value": {"CurrentVersion": 1.5}}})", 0},
        {R"({"General": {"value": {"CurrentVersion": 5000000000}}})", 0},
        {R"({"General": {"value": 3}})", 0},
        {R"({"General": {"CurrentVersion": 3}})", 0},
        {R"({"Other": {"value": {"CurrentVersion": 3}}})", 0},
        {R"({"General": {"value": {"CurrentVersion": 3}})", 0},
        {"", 0},
    };
    for (const Probe& probe : probes) {
        SaveFolder folder;
        // The last row writes no file at all, so it covers a missing save and not an empty one.
        const auto manager = probe.text.empty() ? folder.Open() : folder.Open(probe.text);
        EXPECT_EQ(GeneralSaveRepository(manager).GetCurrentVersion("General"), probe.version)
            << probe.text;
    }
}

}  // namespace
