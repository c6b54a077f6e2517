/*
 * Checks the roster of unit types: it gives each config its saved level when constructed, answers
 * which types are unlocked, and holds the current selection. Most tests use small generated
 * configs and a lookup function in place of a save. One runs the shipped balance against a real
 * profile to cover a saved level that the stat rows cannot satisfy. The configs are shared, so
 * levels set by the roster are read back through the test's own pointers.
 */
#include "game/Unit/UnitsManager.h"

#include "engine/core/Log.h"
#include "game/Configs/GameBalance.h"
#include "tests/game/Data/ProfileWorld.h"
#include "tests/game/Unit/UnitFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using UnitTesting::ReadConfig;
using UnitTesting::UnitJson;
using Units = Vesk::UnitsManager::UnitList;

// Row n has damage 10 + n, so the damage a config reports reveals the level it is at. With the
// default three rows the valid levels are 0 to 2.
std::shared_ptr<Vesk::UnitConfig> MakeUnit(int id, const std::string& name, int levelUnlock,
                                           int rows = 3) {
    nlohmann::json json = UnitJson(name, "Melee");
    json["ID"] = id;
    json["LevelUnlock"] = levelUnlock;
    json["Stats"] = nlohmann::json::array();
    for (int row = 0; row < rows; ++row) {
        nlohmann::json stats = UnitJson(name, "Melee")["Stats"][0];
        stats["Damage"] = 10 + row;
        json["Stats"].push_back(stats);
    }
    return std::make_shared<Vesk::UnitConfig>(ReadConfig(json));
}

// The forwarding reference lets it take a stored list as well as a temporary result returned by
// the roster.
std::vector<std::string> Names(auto&& units) {
    std::vector<std::string> names;
    for (const std::shared_ptr<Vesk::UnitConfig>& unit : units) {
        names.push_back(unit->Name());
    }
    return names;
}

// Answers 0 for every id, the level of a type that has no entry in the save.
Vesk::UnitsManager::SavedLevel NoSavedLevels() {
    return [](std::int32_t) { return 0; };
}

TEST(UnitsManager, GivesEveryTypeItsSavedLevelOnce) {
    const Units units{MakeUnit(7, "Archer", 0), MakeUnit(9, "Knight", 0)};
    const std::map<std::int32_t, std::int32_t> saved{{7, 2}};
    int asked = 0;
    const Vesk::UnitsManager roster(units, [&](std::int32_t id) {
        ++asked;
        return saved.contains(id) ? saved.at(id) : 0;
    });

    // One question for each type. Id 7 gets level 2, hence damage 12, and id 9 has no entry and
    // stays at 0.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(units[0]->Level(), 2);
    EXPECT_EQ(units[0]->GetStats().Damage, 12);
    EXPECT_EQ(units[1]->Level(), 0);
    EXPECT_TRUE(roster.SelectedUnits().empty());
}

TEST(UnitsManager, ASavedLevelPastTheStatRowsIsClampedIntoThemWithAWarning) {
    const engine::Resources resources;
    Vesk::Brimholds::Data::AssetCache cache(resources);
    const auto balance = Vesk::Brimholds::Data::GameBalance::Load(cache);
    const std::shared_ptr<Vesk::UnitConfig> edited = balance->Units().front();
    // Taken from the loaded data, so the test still holds when the shipped table gains or loses
    // rows.
    const int rows = edited->Stats().Count();
    saves_testing::SaveFolder folder;
    // In each saved unit entry x is the id and y the level, so this puts the first type at level
    // 99.
    folder.Open(profile_testing::SaveText(
        {{"General", R"({"CurrentVersion": 1, "Units": [{"x": )" + std::to_string(edited->ID()) +
                         R"(, "y": 99}]})"}}));
    profile_testing::ProfileWorld world(folder);
    const auto profile = world.MakeProfile();
    // Must exist before the roster, whose constructor writes the warning.
    engine::LogCapture log;

    const Vesk::UnitsManager roster(*balance, *profile);

    // Only the config is clamped. The profile goes on reporting the 99 it was saved with.
    ASSERT_EQ(profile->GetUnitLevel(edited->ID()), 99);
    EXPECT_EQ(edited->Level(), rows - 1);
    EXPECT_NO_THROW((void)edited->GetStats());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Unit " + edited->Name() + " is saved at level 99, outside its " +
                                 std::to_string(rows) + " stat rows; using level " +
                                 std::to_string(rows - 1)));
    // The others keep their saved (absent, so 0) level without a word.
    EXPECT_EQ(balance->Units()[1]->Level(), 0);
}

TEST(UnitsManager, ListsAndFindsUnlockedTypesInTableOrder) {
    const Units units{MakeUnit(1, "Archer", 0), MakeUnit(2, "Knight", 0), MakeUnit(3, "Mage", 3),
                      MakeUnit(4, "Giant", 3)};
    const Vesk::UnitsManager roster(units, NoSavedLevels());

    // A type is listed when its unlock level is at or below the one given: 0 lists two types, 5
    // lists all four and -1 none.
    EXPECT_EQ(Names(roster.GetUnlockUnits(0)), (std::vector<std::string>{"Archer", "Knight"}));
    EXPECT_EQ(Names(roster.GetUnlockUnits(5)).size(), 4u);
    EXPECT_TRUE(Names(roster.GetUnlockUnits(-1)).empty());

    ASSERT_NE(roster.TryGetUnlockUnit(3), nullptr);
    // This lookup wants an exact unlock level and returns the first match in table order, so 3
    // gives Mage and not Giant. Level 1 gives null, although two types are already unlocked by
    // then.
    EXPECT_EQ(roster.TryGetUnlockUnit(3)->Name(), "Mage");
    EXPECT_EQ(roster.TryGetUnlockUnit(0)->Name(), "Archer");
    EXPECT_EQ(roster.TryGetUnlockUnit(1), nullptr);
}

TEST(UnitsManager, UpdateSelectedListReplacesTheSelectionInTheSameList) {
    const Units units{MakeUnit(1, "Archer", 0), MakeUnit(2, "Knight", 0)};
    Vesk::UnitsManager roster(units, NoSavedLevels());
    // Callers may hold on to this list, so an update has to change its contents and not put
    // another list in its place.
    const Units* const list = &roster.SelectedUnits();

    roster.UpdateSelectedList({units[1]});
    const auto gold = MakeUnit(90, "Gold2", 0);
    const auto empty = MakeUnit(91, "Empty2", 0);
    // Knight was selected already and must not appear twice. The last two are not in the roster's
    // own table, yet they are accepted and keep their given order.
    roster.UpdateSelectedList({units[0], units[1], gold, empty});

    EXPECT_EQ(&roster.SelectedUnits(), list);
    EXPECT_EQ(Names(roster.SelectedUnits()),
              (std::vector<std::string>{"Archer", "Knight", "Gold2", "Empty2"}));
}

}  // namespace
