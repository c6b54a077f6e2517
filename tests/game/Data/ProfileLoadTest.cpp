// Constructing the profile loads the five progress records and writes them straight back: a fresh
// install gets exactly the five defaults, a damaged record falls back alone, and a record from a
// newer build stops the load with the file untouched.

#include "ProfileWorld.h"

#include "engine/core/Log.h"
#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Saves/Data/General.h"
#include "game/Saves/Data/SkillBuyCountSaveData.h"
#include "game/Saves/Data/SkillsSaveData.h"
#include "game/Saves/Data/TowerUpgradeSaveData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using profile_testing::ProfileWorld;
using profile_testing::SaveText;
using saves_testing::SaveFolder;
namespace SaveData = Vesk::Brimholds::Saves::Data;
namespace BrimholdsData = Vesk::Brimholds::Data;

// Tests compare the whole key set with this, so an extra record fails just as a missing one does.
const std::set<std::string> kFiveRecords{"General", "ResourceControllerKey", "SpellBuyCount",
                                         "Spells_key", "TowerUpgrade"};

std::set<std::string> KeysOf(const json& document) {
    std::set<std::string> keys;
    for (const auto& [key, value] : document.items()) {
        keys.insert(key);
    }
    return keys;
}

// The records' defaults as the file stores them.
std::map<std::string, json> DefaultValues() {
    // Built from default-constructed records through their own JSON conversion, so a changed
    // default is followed here without an edit.
    return {{"General", json(BrimholdsData::General{})},
            {"ResourceControllerKey", json(SaveData::CurrencySaveData{})},
            {"SpellBuyCount", json(SaveData::SkillBuyCountSaveData{})},
            {"Spells_key", json(BrimholdsData::SkillsSaveData{})},
            {"TowerUpgrade", json(SaveData::TowerUpgradeSaveData{})}};
}

// A played save: every record holds something other than its defaults.
std::map<std::string, std::string> PlayedRecords() {
    // The records carry their current versions, 1, 2, 1, 1 and 0 in this order, so no migration
    // alters them and a load can be expected to write back the same values.
    return {
        {"General",
         R"({"CurrentVersion": 1, "CurrentLevel": 12, "Seed": 7, "Units": [{"x": 5, "y": 2}]})"},
        {"ResourceControllerKey",
         R"({"CurrentVersion": 2, "Resources": {"Rubin": 50, "Gold": 20, "Blue": 0, "Green": 0,
             "Purple": 0, "Yellow": 0, "Emerald": 3},
             "LastAddedValue": {"Rubin": [50], "Gold": [], "Blue": [], "Green": [], "Purple": [],
             "Yellow": [], "Emerald": []}})"},
        {"SpellBuyCount", R"({"CurrentVersion": 1, "BuyCount": 2})"},
        {"Spells_key",
         R"({"CurrentVersion": 1, "Skills": [{"ID": "1", "IsOpen": true, "Level": 2}]})"},
        {"TowerUpgrade",
         R"({"Upgrades": {"MaxHealth": 3, "HealthRegeneration": 1}, "TowerUpgradeCount": 4,
             "CurrentVersion": 0})"},
    };
}

// The braces select the vector's range constructor, which copies the map's entries in key order.
std::string FileOf(const std::map<std::string, std::string>& records) {
    return SaveText({records.begin(), records.end()});
}

TEST(ProfileLoadTest, AFreshInstallWritesExactlyTheFiveDefaultRecords) {
    SaveFolder folder;
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();

    EXPECT_EQ(profile->GetCurrentLevel(), 0);
    EXPECT_EQ(profile->GetNameEnvironmentView(), "ANCIENT WORLD");
    EXPECT_EQ(profile->GetThresholdEnvironmentView(), 8);
    EXPECT_EQ(profile->GetCurrentLevelFromEnvironment(), 0);
    EXPECT_EQ(profile->GetCurrentStepTutorial(), 0);
    EXPECT_EQ(profile->GetCurrentIndexSpeedMultiplier(), 0);
    // A unit with no entry has level 0. In the played save the entry {"x": 5, "y": 2} gives unit 5
    // level 2.
    EXPECT_EQ(profile->GetUnitLevel(5), 0);

    const json onDisk = folder.OnDisk();
    EXPECT_EQ(KeysOf(onDisk), kFiveRecords);
    for (const auto& [key, value] : DefaultValues()) {
        EXPECT_EQ(onDisk[key]["value"], value) << key;
    }
    // The versions are spelled out because the loop above takes its expectations from the same
    // types and would accept a changed version number.
    EXPECT_EQ(onDisk["General"]["value"]["CurrentVersion"], 1);
    EXPECT_EQ(onDisk["ResourceControllerKey"]["value"]["CurrentVersion"], 2);
    EXPECT_EQ(onDisk["SpellBuyCount"]["value"]["CurrentVersion"], 1);
    EXPECT_EQ(onDisk["Spells_key"]["value"]["CurrentVersion"], 1);
    EXPECT_EQ(onDisk["TowerUpgrade"]["value"]["CurrentVersion"], 0);
}

TEST(ProfileLoadTest, APlayedSaveIsWrittenBackAsItWasRead) {
    SaveFolder folder;
    folder.Open(FileOf(PlayedRecords()));
    // Read back as JSON, so the spacing and line breaks of the literals above play no part in the
    // comparison.
    const json before = folder.OnDisk();
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();

    EXPECT_EQ(profile->GetCurrentLevel(), 12);
    EXPECT_EQ(profile->GetUnitLevel(5), 2);
    EXPECT_EQ(folder.OnDisk(), before);
}

TEST(ProfileLoadTest, OlderRecordsAreMigratedAndTheMigrationsReachTheFile) {
    SaveFolder folder;
    // Three older shapes: General without a version, a bare number for the buy count and a bare
    // array for the skills. The other two records are absent and must appear with their defaults.
    folder.Open(SaveText({{"General", R"({"CurrentLevel": 5, "Seed": 7})"},
                          {"SpellBuyCount", "3"},
                          {"Spells_key", R"([{"ID": "1", "IsOpen": true, "Level": 1}])"}}));
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();

    EXPECT_EQ(profile->GetCurrentLevel(), 5);
    const json onDisk = folder.OnDisk();
    EXPECT_EQ(KeysOf(onDisk), kFiveRecords);
    EXPECT_EQ(onDisk["General"]["value"]["CurrentVersion"], 1);
    EXPECT_EQ(onDisk["General"]["value"]["Seed"], 7);
    // The bare 3 ends up as BuyCount inside a versioned object, so the player's count survives the
    // change of shape.
    EXPECT_EQ(onDisk["SpellBuyCount"]["value"], json({{"CurrentVersion", 1}, {"BuyCount", 3}}));
    EXPECT_EQ(onDisk["Spells_key"]["value"]["CurrentVersion"], 1);
    EXPECT_EQ(onDisk["Spells_key"]["value"]["Skills"].size(), 1u);
}

// A record's key and the JSON text to store under it. The newer-version tests below use the same
// pair.
struct DamagedRecord {
    std::string key;
    std::string value;
};

class DamagedRecordTest : public ::testing::TestWithParam<DamagedRecord> {};

TEST_P(DamagedRecordTest, FallsBackToItsDefaultsWhileTheOthersKeepTheirValues) {
    std::map<std::string, std::string> records = PlayedRecords();
    // Replaces one record and leaves four sound ones, which shows whether damage spreads.
    records[GetParam().key] = GetParam().value;
    SaveFolder folder;
    folder.Open(FileOf(records));
    const json before = folder.OnDisk();
    ProfileWorld world(folder);
    (void)world.MakeProfile();

    const json onDisk = folder.OnDisk();
    EXPECT_EQ(KeysOf(onDisk), kFiveRecords);
    // The damaged key must hold its defaults and the other four what the file held before loading.
    // Checking the disk and not the profile proves that the fallback was also written.
    for (const std::string& key : kFiveRecords) {
        const json expected = key == GetParam().key ? DefaultValues()[key] : before[key]["value"];
        EXPECT_EQ(onDisk[key]["value"], expected) << key;
    }
}

// Each value is valid JSON with a wrong type inside: text for a number, a fraction for a count, an
// object for a list, a list for an object. The file as a whole still parses and only the one
// record fails to convert. The key serves as the test name, so keys must be unique and contain
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachRecord, DamagedRecordTest,
    ::testing::Values(
        DamagedRecord{"General", R"({"CurrentVersion": 1, "CurrentLevel": "twelve"})"},
        DamagedRecord{"ResourceControllerKey",
                      R"({"CurrentVersion": 2, "Resources": {"Rubin": "lots"}})"},
        DamagedRecord{"SpellBuyCount", R"({"CurrentVersion": 1, "BuyCount": 2.5})"},
        DamagedRecord{"Spells_key", R"({"CurrentVersion": 1, "Skills": {"ID": "1"}})"},
        DamagedRecord{"TowerUpgrade", R"({"Upgrades": [3, 1], "CurrentVersion": 0})"}),
    [](const ::testing::TestParamInfo<DamagedRecord>& info) { return info.param.key; });

class NewerRecordTest : public ::testing::TestWithParam<DamagedRecord> {};

TEST_P(NewerRecordTest, StopsTheProfileAndNothingOverwritesTheFile) {
    std::map<std::string, std::string> records = PlayedRecords();
    // With this record gone, a load that carried on would add its default and so change the file.
    // The SpellBuyCount case puts it back below, in its newer version.
    records.erase("SpellBuyCount");
    records["Spells_key"] =
        R"({"CurrentVersion": 1, "Skills": [{"ID": "Removed", "IsOpen": true, "Level": 3}]})";
    // Applied last so that it overrides both changes above when the case is about one of those
    // records.
    records[GetParam().key] = GetParam().value;
    SaveFolder folder;
    folder.Open(FileOf(records));
    // Kept as raw text and not as JSON, so that even a rewrite with equal values but other spacing
    // would be noticed.
    const std::string before = folder.Text();
    ProfileWorld world(folder);

    // A try block is used so that the message can be checked too. An exception that is not an
    // out_of_range escapes and fails the test.
    try {
        (void)world.MakeProfile();
        ADD_FAILURE() << "the profile loaded";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The current save version exceeds the data structure version");
    }

    EXPECT_EQ(world.writes, 0);
    // Whatever the run still tries to write fails and leaves the file.
    EXPECT_ANY_THROW(world.wallet->Add(Vesk::TypeResource::Rubin, 5));
    // Queued work may throw or finish quietly; either is accepted, since only its effect on the
    // file matters.
    try {
        world.deferred->InvokeAllAction();
    } catch (const std::exception&) {
    }
    // The counter goes up before bytes are written, so zero means that the writer was not even
    // entered.
    EXPECT_EQ(world.writes, 0);
    EXPECT_EQ(folder.Text(), before);
}

// Each version is one above the current one: 2 for General and both spell records, 3 for the
// currencies and 1 for the tower, whose current version is 0.
INSTANTIATE_TEST_SUITE_P(
    EachRecord, NewerRecordTest,
    ::testing::Values(DamagedRecord{"General", R"({"CurrentVersion": 2})"},
                      DamagedRecord{"ResourceControllerKey", R"({"CurrentVersion": 3})"},
                      DamagedRecord{"SpellBuyCount", R"({"CurrentVersion": 2, "BuyCount": 1})"},
                      DamagedRecord{"Spells_key", R"({"CurrentVersion": 2, "Skills": []})"},
                      DamagedRecord{"TowerUpgrade", R"({"CurrentVersion": 1})"}),
    [](const ::testing::TestParamInfo<DamagedRecord>& info) { return info.param.key; });

}  // namespace
