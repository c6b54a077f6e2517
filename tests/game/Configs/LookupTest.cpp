// The lookups of the balance data: clamped rows, draw prices bounded by the experience table, the
// player tower's values by era, currency rows, upgrade cards and in-code defaults.

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "game/Configs/Cube/BattleExpLevelsConfig.h"
#include "game/Configs/Cube/BattleUpgradesConfig.h"
#include "game/Configs/Cube/PlayerTowerConfig.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Configs/Upgrades/UpgradeConfigBase.h"
#include "game/Core/CoreSettings.h"
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"
#include "game/Skills/SkillConfigs/PlainSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/UI/TowerPanel/TowerUpgradeConfig.h"
#include "game/Unit/UnitConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

namespace Data = Vesk::Brimholds::Data;
using nlohmann::json;

// T supplies its own static FromJson, so one helper serves each config under test. The second
// reader argument is a label standing in for a file name, since no file is opened.
template <class T>
T Read(const json& document) {
    return T::FromJson(engine::JsonReader(document, "test.json"));
}

// Row i gets ExpCap 50 * (i + 1), so five rows hold 50, 100, 150, 200 and 250 and a cap tells
// which row was read. The price list is passed separately so that its length can differ from the
// number of rows.
json ExpLevels(int rows, std::vector<int> prices) {
    json stats = json::array();
    for (int i = 0; i < rows; ++i) {
        stats.push_back({{"ExpCap", 50 * (i + 1)}});
    }
    return {{"Stats", stats}, {"PriceDraw", prices}};
}

// An index below zero reads row 0 and one past the end reads the last row: -3 gives 50 and 1000
// gives 250. Index 2 lies inside the table and gives 50 * 3 = 150, which also shows that rows
// count from zero.
TEST(BattleExpLevelsLookupTest, BattleLevelRowIsClampedIntoTheTable) {
    const auto config = Read<Data::BattleExpLevelsConfig>(ExpLevels(5, {0, 10, 10, 10, 10}));
    EXPECT_EQ(config.GetByBattleLvl(-3).ExpCap, 50);
    EXPECT_EQ(config.GetByBattleLvl(2).ExpCap, 150);
    EXPECT_EQ(config.GetByBattleLvl(1000).ExpCap, 250);
}

// Below the last row of Stats the value indexes PriceDraw directly, so 1 gives the second price,
// 2. From the last row on, here index 4, the last price is paid, and a negative value falls back
// to the first price.
TEST(BattleExpLevelsLookupTest, DrawPriceIsBoundedByTheExperienceRows) {
    const auto five = Read<Data::BattleExpLevelsConfig>(ExpLevels(5, {1, 2, 3, 4, 5}));
    EXPECT_EQ(five.GetDrawPriceByValue(1), 2);
    EXPECT_EQ(five.GetDrawPriceByValue(4), 5);
    EXPECT_EQ(five.GetDrawPriceByValue(9), 5);
    EXPECT_EQ(five.GetDrawPriceByValue(-1), 1);
    // Two rows make 1 the last experience index, so value 1 already pays the final price, 6,
    // although PriceDraw[1] is 2. Lists of equal length, as above, could not show this difference.
    const auto two = Read<Data::BattleExpLevelsConfig>(ExpLevels(2, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(two.GetDrawPriceByValue(1), 6) << "the bound comes from Stats, not PriceDraw";
    EXPECT_EQ(two.GetDrawPriceByValue(0), 1);
}

// The second argument is the bound between the two rules. Below 8 the health comes from the table,
// regeneration is zero and the upgrade amounts are ignored; from 8 on, both defaults apply with
// the upgrades added.
TEST(PlayerTowerLookupTest, FirstEraUsesTheTableThenDefaultsPlusUpgrades) {
    const auto config = Read<Data::PlayerTowerConfig>({{"HealthFirstEnvironment", {300, 400}},
                                                       {"DefaultValueHealth", 1000},
                                                       {"DefaultValueRegeneration", 2.5}});
    // Index 3 is still below the bound but past the two table entries, so it takes the last one,
    // 400.
    EXPECT_EQ(config.GetValues(3, 8, 0.0f, 0.0f), std::make_pair(400.0f, 0.0f));
    EXPECT_EQ(config.GetValues(0, 8, 50.0f, 1.0f), std::make_pair(300.0f, 0.0f));
    // The bound itself belongs to the second rule: 8 of 8 already gives the defaults.
    EXPECT_EQ(config.GetValues(8, 8, 0.0f, 0.0f), std::make_pair(1000.0f, 2.5f));
    // 1000 + 105 = 1105 health and 2.5 + 1.5 = 4 regeneration. These floats are exact, so the
    // pairs can be compared with plain equality.
    EXPECT_EQ(config.GetValues(20, 8, 105.0f, 1.5f), std::make_pair(1105.0f, 4.0f));
}

// Currency and win reward vary, the icon path follows the currency, and the other fields are
// fixed. The fixed numbers differ from those passed to SetValue below, so a field that was not
// rewritten shows up.
json RewardRow(const std::string& currency, int win) {
    return {{"TypeResource", currency}, {"MinWinReward", win},
            {"MinLoseReward", 1},       {"RandomAdd", {{"x", 0}, {"y", 3}}},
            {"RewardKillWave", 0.5},    {"DropLevel", 2},
            {"RewardPrefab", "Fx/Orb"}, {"CurrencyIcon", "Currency/" + currency}};
}

// Builds the rows from the enum's own member list, so a currency added to that list gets a row
// here without an edit.
json AllCurrencyRows() {
    json rows = json::array();
    for (const auto& member : Vesk::Utility::MembersOf<Vesk::TypeResource>()) {
        rows.push_back(RewardRow(std::string(member.name), 10));
    }
    return rows;
}

TEST(RoundRewardLookupTest, SetValueRewritesEveryRowOfTheCurrencyAndKeepsTheRest) {
    json rows = AllCurrencyRows();
    // A second Gold row with another win reward: a setter that stopped at the first match would
    // leave 99 here and fail the check for 20.
    rows.push_back(RewardRow("Gold", 99));
    auto config =
        Read<Data::RoundRewardConfig>({{"CurrencyRewards", rows}, {"ExpObjectsCount", 10}});
    config.SetValue(Vesk::TypeResource::Gold, 20, 5, {1, 4}, 2.5f);
    // The rows are counted because the checks inside the loop would pass without running if no
    // Gold row were found.
    int goldRows = 0;
    for (const auto& row : config.CurrencyRewards()) {
        if (row.TypeResource == Vesk::TypeResource::Gold) {
            ++goldRows;
            EXPECT_EQ(row.MinWinReward, 20);
            EXPECT_EQ(row.MinLoseReward, 5);
            EXPECT_EQ(row.RandomAdd, (Data::IntPair{1, 4}));
            EXPECT_EQ(row.RewardKillWave, 2.5f);
            // The drop level and the icon are not arguments of SetValue, so they must still hold
            // what RewardRow wrote.
            EXPECT_EQ(row.DropLevel, 2);
            EXPECT_EQ(row.CurrencyIcon, "Currency/Gold");
        }
    }
    EXPECT_EQ(goldRows, 2);
    // Another currency keeps its 10, which shows that the rewrite is limited to the rows that
    // match.
    EXPECT_EQ(config.GeMintWinReward(Vesk::TypeResource::Rubin), 10);
}

TEST(RoundRewardLookupTest, CurrencyWithoutARowWarnsAndPaysNothing) {
    // A default-constructed config has no reward rows, so each lookup below takes its fallback
    // path.
    const Data::RoundRewardConfig empty;
    // The capture has to exist before the first lookup, or the warning would be written before
    // anything records it.
    engine::LogCapture log;
    EXPECT_FALSE(empty.GetData(Vesk::TypeResource::Blue));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No reward row for currency Blue"));
    // The numeric getters fall back to zero and the sprite to an empty path, so callers need no
    // check of their own. The drop level is the exception: it becomes a very large number, since
    // zero would read as a level already reached.
    EXPECT_EQ(empty.GeMintWinReward(Vesk::TypeResource::Blue), 0);
    EXPECT_EQ(empty.GetLoseWinReward(Vesk::TypeResource::Blue), 0);
    EXPECT_EQ(empty.GetRandomAdd(Vesk::TypeResource::Blue), Data::IntPair{});
    EXPECT_EQ(empty.GetWaveKillReward(Vesk::TypeResource::Blue), 0.0f);
    EXPECT_GT(empty.GetDropLevel(Vesk::TypeResource::Blue), 1000000) << "never drops";
    EXPECT_TRUE(empty.GetSpriteReward(Vesk::TypeResource::Blue).empty());
}

// A missing pack is reported as an error in the log and returned as a null pointer, not thrown, so
// a caller has to test the result before using it.
TEST(BattleUpgradesLookupTest, TriggerWithoutAPackLogsAndGivesNone) {
    const Data::BattleUpgradesConfig config;
    engine::LogCapture log;
    EXPECT_EQ(config.GetConfig(Data::TypeTriggerUpgrade::Cube), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Cube - this type is not assigned to the list"));
}

// SetLastPicked adds to the list despite its name: one card and then two more make three. Nothing
// is merged, as the same card is in both calls and counts twice. The list grows until
// ClearLastPickedList is called.
TEST(BattleUpgradesLookupTest, LastPickedAppendsUntilCleared) {
    Data::BattleUpgradesConfig config;
    const auto card = Data::UpgradeConfigBase::Create(engine::JsonReader(
        json{{"UpgradeType", "Skill"}, {"Tittle", "New skill"}, {"Chance", 50}}, "card.json"));
    const auto copy = card->Clone();
    // The pointers must differ while the type and the chance agree: the clone is a separate object
    // with the same content.
    EXPECT_NE(copy, card);
    EXPECT_EQ(copy->UpgradeType(), Data::UpgradeType::Skill);
    EXPECT_EQ(copy->Chance(), 50.0f);
    config.SetLastPicked({card});
    config.SetLastPicked({copy, card});
    EXPECT_EQ(config.GetAllUpgrades().size(), 3u);
    config.ClearLastPickedList();
    EXPECT_TRUE(config.GetAllUpgrades().empty());
}

// Health and price are the parameters that tell rows apart; the remaining stats are the same in
// each row.
json StatRow(float health, int price) {
    return {{"MoveSpeed", 3},
            {"AttackSpeed", 1},
            {"Health", health},
            {"Damage", 10},
            {"EnemyUnitAttackDistance", 1.2},
            {"Reward", 3},
            {"Armor", 0},
            {"OffsetDistance", 0.5},
            {"Price", price}};
}

// Three stat rows with health 100, 110 and 120 make the chosen level visible in the result. The
// empty lists are written as json::array() because empty braces would make a JSON null, not an
// array.
Vesk::UnitConfig Unit() {
    return Read<Vesk::UnitConfig>({{"ID", 1},
                                   {"Name", "Warrior"},
                                   {"Template",
                                    {{"Kind", "Melee"},
                                     {"Model", "Unit/Melee"},
                                     {"SkillsType", json::array()},
                                     {"HitClip", "Hit"},
                                     {"DieClips", json::array()},
                                     {"SizeHealthBar", {1, 0.1}},
                                     {"SpawnEffect", "Fx/Spark"},
                                     {"DieEffect", "Fx/Smoke"},
                                     {"HitVfx", "Fx/Hit"},
                                     {"AttackClipLength", 1},
                                     {"AttackHitTime", 1}}},
                                   {"Stats", {StatRow(100, 40), StatRow(110, 60), StatRow(120, 0)}},
                                   {"IconPick", "Icon/Unit/Melee"},
                                   {"IconDraw", "Icon/Unit/Melee"},
                                   {"IconUpgrade", "Icon/Unit/Melee"},
                                   {"PanelUpgrade", "UI/Card"},
                                   {"Color", {1, 1, 1, 1}},
                                   {"LevelUnlock", 0}});
}

// The overload that takes a level clamps it, while the one without arguments reads the stored
// level as it is. With three rows the valid levels are 0 to 2.
TEST(UnitConfigLookupTest, StatsByLevelAreClampedButTheCurrentLevelIsNot) {
    Vesk::UnitConfig unit = Unit();
    EXPECT_EQ(unit.GetStats(-1).Health, 100.0f);
    EXPECT_EQ(unit.GetStats(1).Health, 110.0f);
    EXPECT_EQ(unit.GetStats(7).Health, 120.0f);
    unit.SetLevel(2);
    EXPECT_EQ(unit.GetStats().Health, 120.0f);
    // SetLevel accepts 3 without complaint; the error appears when the stats are read, one past
    // the last row.
    unit.SetLevel(3);
    EXPECT_THROW((void)unit.GetStats(), std::out_of_range);
}

TEST(UnitConfigLookupTest, StatDifferenceKeepsOnlyTheFightingFields) {
    // Every stat differs, so a field the difference drops or keeps by mistake shows.
    const Data::UnitStats high{.MoveSpeed = 4.0f,
                               .AttackSpeed = 1.5f,
                               .Health = 150.0f,
                               .Damage = 14.0f,
                               .EnemyUnitAttackDistance = 8.0f,
                               .Reward = 7,
                               .Armor = 3.0f,
                               .OffsetDistance = 0.9f,
                               .Price = 90};
    const Data::UnitStats low{.MoveSpeed = 3.0f,
                              .AttackSpeed = 1.0f,
                              .Health = 100.0f,
                              .Damage = 10.0f,
                              .EnemyUnitAttackDistance = 1.2f,
                              .Reward = 3,
                              .Armor = 1.0f,
                              .OffsetDistance = 0.5f,
                              .Price = 40};
    // Subtraction runs field by field for move speed, attack speed, health, damage and reward, for
    // example 150 - 100 = 50 health.
    const Data::UnitStats diff = high - low;
    EXPECT_EQ(diff.MoveSpeed, 1.0f);
    EXPECT_EQ(diff.AttackSpeed, 0.5f);
    EXPECT_EQ(diff.Health, 50.0f);
    EXPECT_EQ(diff.Damage, 4.0f);
    EXPECT_EQ(diff.Reward, 4);
    // These four differ in the inputs as well, the price by 50 and the armor by 2, yet they stay
    // at zero in the result. A difference is therefore not a complete stat row.
    EXPECT_EQ(diff.EnemyUnitAttackDistance, 0.0f);
    EXPECT_EQ(diff.Armor, 0.0f);
    EXPECT_EQ(diff.OffsetDistance, 0.0f);
    EXPECT_EQ(diff.Price, 0);
}

// Three towers give indexes 0 to 2, so -4 reads the first and 36 the last.
TEST(LevelVisualLookupTest, EnemyTowerHealthIsClampedIntoTheTable) {
    const auto config = Read<Vesk::LevelVisualConfig>(
        {{"Environments", {"Environments/Battlefield"}},
         {"EnemyTowers", {{{"Health", 500}}, {{"Health", 600}}, {{"Health", 700}}}}});
    EXPECT_EQ(config.GetConfigByGameLevel(-4).Health, 500);
    EXPECT_EQ(config.GetConfigByGameLevel(1).Health, 600);
    EXPECT_EQ(config.GetConfigByGameLevel(36).Health, 700);
    // Clamping needs at least one row: an empty table has nothing to fall back to and throws even
    // for index 0.
    EXPECT_THROW((void)Vesk::LevelVisualConfig().GetConfigByGameLevel(0), std::out_of_range);
}

// Row i of the generated table is start + i * step for both value and price. Row 2 is 50 + 2 * 5 =
// 60, and the last of 30 rows is 50 + 29 * 5 = 195.
TEST(TowerUpgradeLookupTest, ValueByIndexIsClampedAndTheGeneratorDefaultsHold) {
    const Vesk::TowerUpgradeConfig fresh;
    EXPECT_EQ(fresh.StartValue(), 50.0f);
    EXPECT_EQ(fresh.StartPrice(), 50);
    EXPECT_EQ(fresh.StepValue(), 5.0f);
    EXPECT_EQ(fresh.StepPrice(), 5);
    const auto generated = fresh.GenerateTable();
    // A wrong size ends the test here, before the element reads below could run past the table.
    ASSERT_EQ(generated.size(), 30u);
    EXPECT_EQ(generated[2], (Vesk::UpgradeData{60.0f, 60}));
    EXPECT_EQ(generated.back(), (Vesk::UpgradeData{195.0f, 195}));

    const auto config = Read<Vesk::TowerUpgradeConfig>(
        {{"UpgradeType", "MaxHealth"},
         {"TypeResource", "Gold"},
         {"UpgadeData", {{{"Value", 50}, {"Price", 100}}, {{"Value", 55}, {"Price", 150}}}}});
    EXPECT_EQ(config.GetValueByIndex(-1), 50.0f);
    // The clamp follows the two loaded rows, not the generator's count of 30, which keeps its
    // default when the document omits it.
    EXPECT_EQ(config.GetValueByIndex(9), 55.0f);
    EXPECT_EQ(config.SizeElements(), 30) << "generator settings may be left out";
}

// These values come from the constructors with no JSON read, so changing an initial value in the
// code shows up here. The ids are strings, not numbers.
TEST(SkillConfigDefaultsTest, FreshConfigsHoldTheirKindsIdAndStartingValues) {
    namespace Skills = Vesk::Vesk_Brimholds::Skills;
    const Skills::MountedChargeSkillConfig mounted;
    EXPECT_EQ(mounted.Ratio(), 2.0f);
    EXPECT_EQ(mounted.Charges(), 1);
    EXPECT_EQ(Skills::PoisonMasterySkillConfig().PercentDamage(), 0.2f);
    EXPECT_EQ(Skills::StunChanceSkillConfig().Duration(), 2);
    const Skills::SecondWindSkillConfig secondWind;
    EXPECT_EQ(secondWind.Remainder(), 1.0f);
    EXPECT_EQ(secondWind.UId(), "47");
    EXPECT_EQ(secondWind.SkillType(), Skills::SkillType::SeconWind);
    EXPECT_EQ(Skills::FirstAidStrikeSkillConfig().UId(), "12");
    EXPECT_EQ(Vesk::XpBoostSkillConfig().UId(), "41");
}

TEST(CoreSettingsDefaultsTest, FreshSettingsMatchTheInCodeDefaults) {
    Vesk::CoreSettings settings;
    EXPECT_EQ(settings.BootstrapScene(), "[Vesk]Bootstrapper");
    EXPECT_EQ(settings.TargetFrameRateValue(), 30);
    EXPECT_EQ(settings.ValueDelayFrame(), 120);
    EXPECT_FALSE(settings.IsCoreStart());
    // The frame rate is given as an enum member's name and read back as the number 60.
    const auto sixty = Read<Vesk::CoreSettings>({{"FrameRate", "Frame_Rate_60"},
                                                 {"FpsCounterEnabled", false},
                                                 {"FpsCounter", ""},
                                                 {"EnableSleep", true},
                                                 {"EnableGoogleSheet", true},
                                                 {"SheetsUpdate", {"Units", "Levels"}},
                                                 {"UseDelayLoad", true},
                                                 {"ValueDelayFrame", 0}});
    EXPECT_EQ(sixty.TargetFrameRateValue(), 60);
    // The names in the list are combined into one flag value with a bitwise or, so their order
    // does not matter.
    EXPECT_EQ(sixty.SheetsUpdate(),
              Vesk::GoogleSpreadsheets::ESheet::Units | Vesk::GoogleSpreadsheets::ESheet::Levels);
}

}  // namespace
