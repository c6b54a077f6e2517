// A damaged copy of an authored asset fails to load with the file, the JSON pointer of the bad
// field and what is wrong with it.

#include "AssetFolder.h"

#include "engine/resources/AssetError.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/CoreSettings.h"
#include "game/Scenes/GameSceneLayout.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Unit/UnitConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using configs_testing::AssetEdit;
using configs_testing::AssetFolder;
using nlohmann::json;

// Leaves both value and text empty, which AssetFolder::Apply reads as a removal. On an array the
// last pointer part is an index: dropping "/Levels/35" from 36 levels leaves 35, and dropping an
// element from the middle moves the later ones down by one. Dropping an object member the file
// does not have changes nothing, so such a case would end in "loaded without an error".
AssetEdit Drop(std::string file, std::string pointer) {
    return {std::move(file), std::move(pointer), std::nullopt};
}

// Replaces the value at the pointer, or adds it if the member is absent, as with
// "/Template/Bullet" on Warrior. A pointer ending in "/-" appends to an array. The value converts
// from plain C++ values, while braces build containers: json{0, 10} is an array of two numbers,
// and json{{"Kind", "Melee"}} is an object with one member, because its only element is a pair
// that starts with a string.
AssetEdit Set(std::string file, std::string pointer, json value) {
    return {std::move(file), std::move(pointer), std::move(value)};
}

// Swaps the whole file for raw text. Apply checks the text first and returns, so the empty pointer
// is never used. This is the way to write content that could not be made by editing a parsed
// document, such as a number that overflows while it is being parsed.
AssetEdit Replace(std::string file, std::string text) {
    return {std::move(file), "", std::nullopt, std::move(text)};
}

// Builds balanced brackets, so Nested(3) is "[[[]]]". The text is well-formed at any depth, which
// leaves the depth itself as the only thing to reject. The case below uses 100000 against a limit
// of 64.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// One row of the table: what to damage, what to load and what the error has to say. The label
// doubles as the test's name, so it must be unique within the table even after punctuation has
// been replaced. The root often differs from the edited file: a bad units/Archer is found by
// loading GameBalance, which shows that the error names the file at fault and not the one asked
// for.
struct BrokenCase {
    std::string label;
    // The asset whose load reaches the broken file.
    std::string root;
    // Applied in order, each on the result of the one before. Most cases need a single edit; the
    // draw entry sent in a wave first appends units/Gold to AllUnitsForTable and then names "Gold"
    // in the wave.
    std::vector<AssetEdit> edits;
    // A part of the message, not all of it. Some rows stop early, for example at "expected an
    // integer in [1,", so that the upper bound can change without touching them.
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failing case would be printed as a dump of the struct's raw bytes.
void PrintTo(const BrokenCase& brokenCase, std::ostream* out) {
    *out << brokenCase.label;
}

// Picks the asset type from the root's name. The last branch takes the remaining names as units,
// which serves "units/Gold" and "units/Empty"; a new root of another kind needs its own branch, or
// it would be read as a UnitConfig and fail with an unrelated message.
void LoadRoot(const std::string& root, const engine::Resources& resources) {
    // A new cache for each load, so nothing read earlier can stand in for the edited files.
    Vesk::Brimholds::Data::AssetCache cache(resources);
    if (root == "CoreSettings") {
        (void)resources.Load<Vesk::CoreSettings>(root);
    } else if (root == "GameBalance") {
        (void)Vesk::Brimholds::Data::GameBalance::Load(cache);
    } else if (root == "SkillCollection") {
        (void)Vesk::Vesk_Brimholds::Skills::SkillCollectionConfig::Load(cache);
    } else if (root == "scenes/Game") {
        (void)cache.Get<Vesk::Scenes::GameSceneLayout>(root);
    } else {
        (void)cache.Get<Vesk::UnitConfig>(root);
    }
}

// Carries no state of its own; it exists to give TEST_P a suite whose parameter is a BrokenCase.
class BrokenAssetTest : public ::testing::TestWithParam<BrokenCase> {};

// Each case copies the asset folder anew and damages only the copy, so cases can run in any order
// and the authored files stay as they are. The edits are made outside the try block: a pointer
// that does not fit the document raises a JSON error there and fails the test as a mistake in the
// table, not as the expected load failure.
TEST_P(BrokenAssetTest, FailsNamingFileAndField) {
    AssetFolder folder;
    for (const AssetEdit& edit : GetParam().edits) {
        folder.Apply(edit);
    }
    // FAIL records the failure and returns, so a load that succeeds never reaches the handler.
    // Only AssetError is caught; another exception type leaves the test body and GoogleTest
    // reports it as a failure, which makes the error's type part of what is checked.
    try {
        LoadRoot(GetParam().root, folder.Resources());
        FAIL() << "loaded without an error";
    } catch (const engine::AssetError& error) {
        // The search may match anywhere, since the message of a nested failure can wrap the inner
        // one. The full text is printed on a mismatch, ready to compare with the row.
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos)
            << error.what();
    }
}

// Pointers and messages lean on the authored data, so reordering an asset can break rows here.
// "/Units/1" is Spearman and "/Units/2" is Archer; giving Spearman ID 1 therefore clashes with
// Warrior and is reported at "/Units/1". Numbers follow the same way: moving Spearman to unlock
// level 1 leaves 3 units at level 0 where a battle needs 4, and dropping "/Spells/47" leaves 47 of
// 48 kinds. A load ends with a single error, so a row has to expect the fault that is met first.
const std::vector<BrokenCase> kCases{
    // Start-up settings.
    {"core setting dropped",
     "CoreSettings",
     {Drop("CoreSettings", "/ValueDelayFrame")},
     "CoreSettings.json: /ValueDelayFrame: missing field"},
    {"core setting of the wrong type",
     "CoreSettings",
     {Set("CoreSettings", "/UseDelayLoad", "no")},
     "CoreSettings.json: /UseDelayLoad: expected true or false"},
    {"unknown sheet flag",
     "CoreSettings",
     {Set("CoreSettings", "/SheetsUpdate", json{"Lvls"})},
     "CoreSettings.json: /SheetsUpdate/0: expected one of"},

    // The balance root.
    {"balance field dropped",
     "GameBalance",
     {Drop("GameBalance", "/RequiredQuantity")},
     "GameBalance.json: /RequiredQuantity: missing field"},
    {"a level short of the four eras",
     "GameBalance",
     {Drop("GameBalance", "/Levels/35")},
     "GameBalance.json: /Levels: expected a level for each of the 36 levels"},
    {"unknown unit in a wave",
     "GameBalance",
     {Set("GameBalance", "/Levels/3/EnemiesWaves/1/Propirties/0/UnitConfig", "Dragon")},
     "GameBalance.json: /Levels/3/EnemiesWaves/1/Propirties/0/UnitConfig: unknown unit "
     "\"Dragon\""},
    {"draw entry sent in a wave",
     "GameBalance",
     {Set("GameBalance", "/AllUnitsForTable/-", "units/Gold"),
      Set("GameBalance", "/Levels/0/EnemiesWaves/0/Propirties/0/UnitConfig", "Gold")},
     "GameBalance.json: /Levels/0/EnemiesWaves/0/Propirties/0/UnitConfig: \"Gold\" is a draw "
     "entry"},
    {"wave without delay",
     "GameBalance",
     {Drop("GameBalance", "/Levels/2/EnemiesWaves/0/DelayStart")},
     "GameBalance.json: /Levels/2/EnemiesWaves/0/DelayStart: missing field"},
    {"wave entry sending nobody",
     "GameBalance",
     {Set("GameBalance", "/Levels/2/EnemiesWaves/0/Propirties/0/Count", json(0))},
     "GameBalance.json: /Levels/2/EnemiesWaves/0/Propirties/0/Count: expected an integer in [1,"},
    {"missing part asset",
     "GameBalance",
     {Set("GameBalance", "/Units/1", "units/Nobody")},
     "GameBalance.json: /Units/1: no asset \"units/Nobody\""},
    {"too few units at level 0",
     "GameBalance",
     {Set("units/Spearman", "/LevelUnlock", 1)},
     "GameBalance.json: /Units: 3 units unlock at level 0, but a battle needs 4"},
    {"duplicate unit ID",
     "GameBalance",
     {Set("units/Spearman", "/ID", 1)},
     "GameBalance.json: /Units/1: unit ID 1 of \"Spearman\" is also the ID of \"Warrior\""},
    {"duplicate unit name",
     "GameBalance",
     {Set("units/Barbarian", "/Name", "Archer")},
     "two unit assets are named \"Archer\""},
    {"draw entry in the roster",
     "GameBalance",
     {Set("GameBalance", "/Units/0", "units/Empty")},
     "GameBalance.json: /Units/0: \"Empty\" is a draw entry"},
    {"upgrade level without a price",
     "GameBalance",
     {Set("units/Archer", "/Stats/4/Price", json(0))},
     "GameBalance.json: /Units/2: \"Archer\" stat row 4 needs a positive upgrade price"},
    {"unknown model set",
     "GameBalance",
     {Set("GameBalance", "/ModelType", "Voxel")},
     "GameBalance.json: /ModelType: expected one of \"DefaultBH\", \"Unit2D\""},

    // Text that is no usable document.
    {"asset nested too deep",
     "GameBalance",
     {Replace("units/Knight", R"({"Stats": )" + Nested(100000) + "}")},
     "units/Knight.json: nested deeper than 64 levels"},
    {"number beyond double",
     "GameBalance",
     {Replace("balance/PlayerTower", R"({"DefaultValueHealth": 1e400})")},
     "balance/PlayerTower.json: number overflow parsing '1e400'"},

    // References that must not resolve.
    {"asset of the wrong kind",
     "GameBalance",
     {Set("GameBalance", "/Units/1", "skills/Damage")},
     "GameBalance.json: /Units/1: expected a UnitConfig asset, but \"skills/Damage\" cannot be "
     "read as one (skills/Damage.json: /Stats/0/MoveSpeed: missing field)"},
    {"name leaving the asset folder",
     "GameBalance",
     {Set("GameBalance", "/Sounds", "../outside")},
     "GameBalance.json: /Sounds: expected an asset name inside the asset folder, found "
     "\"../outside\""},
    {"unknown sprite of a unit",
     "GameBalance",
     {Set("units/Archer", "/IconPick", "Icon/Unit/Dragon")},
     "units/Archer.json: /IconPick: unknown sprite \"Icon/Unit/Dragon\""},
    {"unknown model sprite",
     "GameBalance",
     {Set("units/Warrior", "/Template/Model", "Unit/Dragon")},
     "units/Warrior.json: /Template/Model: unknown sprite \"Unit/Dragon\""},
    {"unknown die clip",
     "GameBalance",
     {Set("units/Archer", "/Template/DieClips/0", "Scream")},
     "units/Archer.json: /Template/DieClips/0: unknown clip \"Scream\""},
    {"unknown sound clip",
     "GameBalance",
     {Set("Sounds", "/BattleWin", "Fanfare")},
     "Sounds.json: /BattleWin: unknown clip \"Fanfare\""},
    {"unknown skill icon",
     "SkillCollection",
     {Set("skills/Damage", "/RectangleIcon", "Icon/Skill/Nothing")},
     "skills/Damage.json: /RectangleIcon: unknown sprite \"Icon/Skill/Nothing\""},
    {"unknown skill effect",
     "SkillCollection",
     {Set("skills/PoisonMastery", "/Vfx", "Fx/Nothing")},
     "skills/PoisonMastery.json: /Vfx: unknown sprite \"Fx/Nothing\""},
    {"unknown field sprite",
     "scenes/Game",
     {Set("scenes/Game", "/Coin/Sprite", "World/Nothing")},
     "scenes/Game.json: /Coin/Sprite: unknown sprite \"World/Nothing\""},

    // Counts and sizes.
    {"wave entry sending two billion",
     "GameBalance",
     {Set("GameBalance", "/Levels/2/EnemiesWaves/0/Propirties/0/Count", json(2000000000))},
     "GameBalance.json: /Levels/2/EnemiesWaves/0/Propirties/0/Count: expected an integer in "
     "[1, 200], found 2000000000"},
    {"negative health bar size",
     "GameBalance",
     {Set("units/Warrior", "/Template/SizeHealthBar/0", json(-80))},
     "units/Warrior.json: /Template/SizeHealthBar/0: expected a number in [0, 10000]"},
    {"negative layout size",
     "scenes/Game",
     {Set("scenes/Game", "/DrawMachine/SlotSize/1", json(-1))},
     "scenes/Game.json: /DrawMachine/SlotSize/1: expected a number in [0, 10000]"},
    {"reward objects by the million",
     "GameBalance",
     {Set("balance/RoundReward", "/ExpObjectsCount", json(1000000))},
     "balance/RoundReward.json: /ExpObjectsCount: expected an integer in [1, 100]"},
    {"tower levels by the billion",
     "GameBalance",
     {Set("balance/towerupgrades/MaxHealth", "/SizeElements", json(2000000000))},
     "balance/towerupgrades/MaxHealth.json: /SizeElements: expected an integer in [1, 1000]"},
    {"picked units by the thousand",
     "GameBalance",
     {Set("GameBalance", "/RequiredQuantity", json(1000))},
     "GameBalance.json: /RequiredQuantity: expected an integer in [1, 20]"},

    // Parts of the balance.
    {"short draw price row",
     "GameBalance",
     {Set("balance/BattleExpLevels", "/PriceDraw", json{0, 10})},
     "balance/BattleExpLevels.json: /PriceDraw: expected at least 4 draw prices for 5 "
     "experience levels, found 2"},
    {"negative starting gold",
     "GameBalance",
     {Set("balance/BattleExpLevels", "/StartGold", json(-5))},
     "balance/BattleExpLevels.json: /StartGold: expected an integer in [0,"},
    {"no experience levels",
     "GameBalance",
     {Set("balance/BattleExpLevels", "/Stats", json::array())},
     "balance/BattleExpLevels.json: /Stats: expected at least one experience level"},
    {"empty first-era tower table",
     "GameBalance",
     {Set("balance/PlayerTower", "/HealthFirstEnvironment", json::array())},
     "balance/PlayerTower.json: /HealthFirstEnvironment: expected at least one health value"},
    {"missing currency reward",
     "GameBalance",
     {Drop("balance/RoundReward", "/CurrencyRewards/6")},
     "balance/RoundReward.json: /CurrencyRewards: missing the reward row of currency Emerald"},
    {"reward of the wrong type",
     "GameBalance",
     {Set("balance/RoundReward", "/CurrencyRewards/1/MinWinReward", "50")},
     "balance/RoundReward.json: /CurrencyRewards/1/MinWinReward: expected an integer"},
    {"no Skills pack",
     "GameBalance",
     {Drop("balance/BattleUpgrades", "/PackUpgrades/1")},
     "balance/BattleUpgrades.json: /PackUpgrades: expected a pack for Skills"},
    {"Skills pack with a plain card",
     "GameBalance",
     {Set("balance/BattleUpgrades", "/PackUpgrades/1/Upgrade", "balance/upgrades/Upgrade")},
     "balance/BattleUpgrades.json: /PackUpgrades/1/Upgrade: the Skills pack needs a skill card"},
    {"empty skill price table",
     "GameBalance",
     {Set("balance/SkillBuyConfig", "/Costs", json::array())},
     "balance/SkillBuyConfig.json: /Costs: expected at least one price"},
    {"free skill purchase",
     "GameBalance",
     {Set("balance/SkillBuyConfig", "/Costs/3", json(0))},
     "balance/SkillBuyConfig.json: /Costs/3: expected an integer in [1,"},
    {"missing tower track",
     "GameBalance",
     {Drop("balance/TowerUpgradeCollection", "/UpgradeConfigs/1")},
     "balance/TowerUpgradeCollection.json: /UpgradeConfigs: missing the config of track "
     "HealthRegeneration"},
    {"tower track listed twice",
     "GameBalance",
     {Set("balance/TowerUpgradeCollection", "/UpgradeConfigs/1",
          "balance/towerupgrades/MaxHealth")},
     "balance/TowerUpgradeCollection.json: /UpgradeConfigs/1: a second config for track MaxHealth"},
    {"free tower level",
     "GameBalance",
     {Set("balance/towerupgrades/HealthRegeneration", "/UpgadeData/7/Price", json(0))},
     "balance/towerupgrades/HealthRegeneration.json: /UpgadeData/7/Price: expected an integer in "
     "[1,"},
    {"no enemy tower rows",
     "GameBalance",
     {Set("balance/LevelVisual", "/EnemyTowers", json::array())},
     "balance/LevelVisual.json: /EnemyTowers: expected at least one enemy tower row"},
    {"sound clip dropped",
     "GameBalance",
     {Drop("Sounds", "/Cloud")},
     "Sounds.json: /Cloud: missing field"},
    {"volume curve of one key",
     "GameBalance",
     {Set("Sounds", "/CurveMultiplierSound", json::array({{{"Time", 0}, {"Value", 0}}}))},
     "Sounds.json: /CurveMultiplierSound: expected at least 2 keys"},

    // Units.
    {"stat dropped",
     "GameBalance",
     {Drop("units/Warrior", "/Stats/3/Health")},
     "units/Warrior.json: /Stats/3/Health: missing field"},
    {"no stat rows",
     "GameBalance",
     {Set("units/Knight", "/Stats", json::array())},
     "units/Knight.json: /Stats: expected at least one stat row"},
    {"unit that cannot fight",
     "GameBalance",
     {Set("units/Brute", "/Stats/0/AttackSpeed", json(0))},
     "units/Brute.json: /Stats/0/AttackSpeed: a fighting unit needs a positive attack speed"},
    {"bullet kind on a melee unit",
     "GameBalance",
     {Set("units/Warrior", "/Template/SkillsType/0", "MultiShot")},
     "units/Warrior.json: /Template/SkillsType/0: skill kind MultiShot fires bullets and needs a "
     "ranged unit"},
    {"skill kind listed twice",
     "GameBalance",
     {Set("units/Archer", "/Template/SkillsType/1", "PiercingShot")},
     "units/Archer.json: /Template/SkillsType/1: skill kind PiercingShot is listed twice"},
    {"ranged unit without a bullet",
     "GameBalance",
     {Drop("units/Slinger", "/Template/Bullet")},
     "units/Slinger.json: /Template/Bullet: missing field"},
    {"melee unit with a bullet",
     "GameBalance",
     {Set("units/Warrior", "/Template/Bullet",
          json{{"Sprite", "Arrow"}, {"Speed", 18}, {"ArchHeight", 2}})},
     "units/Warrior.json: /Template/Bullet: only ranged units fire bullets"},
    {"unit without a template",
     "GameBalance",
     {Drop("units/Horseman", "/Template")},
     "units/Horseman.json: /Template: missing field"},
    {"draw entry with a template",
     "units/Gold",
     {Set("units/Gold", "/Template", json{{"Kind", "Melee"}})},
     "units/Gold.json: /Template: the special draw entry \"Gold\" has no template"},
    {"colour out of range",
     "units/Empty",
     {Set("units/Empty", "/Color/0", 2)},
     "units/Empty.json: /Color/0: expected a number in [0, 1]"},

    // Skills.
    {"wrong skill id",
     "SkillCollection",
     {Set("skills/PoisonMastery", "/UId", "30")},
     "skills/PoisonMastery.json: /UId: the id of PoisonMastery is \"31\", found \"30\""},
    {"hook kind on the wrong trigger",
     "SkillCollection",
     {Set("skills/ShieldWall", "/SpellTriggerType", "OnAttack")},
     "skills/ShieldWall.json: /SpellTriggerType: ShieldWall takes effect only with trigger "
     "OnDamageTake, found OnAttack"},
    {"passive kind on the wrong trigger",
     "SkillCollection",
     {Set("skills/Regeneration", "/SpellTriggerType", "OnCrit")},
     "skills/Regeneration.json: /SpellTriggerType: Regeneration takes effect only with trigger "
     "PassiveBuff"},
    {"short level values",
     "SkillCollection",
     {Set("skills/Revive", "/Stats/0/ValuesForLevel", json{10, 15, 20})},
     "skills/Revive.json: /Stats/0/ValuesForLevel: expected a value for each of the 5 levels, "
     "found 3"},
    {"skill without stat rows",
     "SkillCollection",
     {Set("skills/Damage", "/Stats", json::array())},
     "skills/Damage.json: /Stats: expected at least one stat row"},
    {"kind extra dropped",
     "SkillCollection",
     {Drop("skills/Kamikadze", "/PercentChance")},
     "skills/Kamikadze.json: /PercentChance: missing field"},
    {"general kind without its effect",
     "SkillCollection",
     {Drop("skills/RestoreBase", "/Vfx")},
     "skills/RestoreBase.json: /Vfx: missing field"},
    {"unknown category",
     "SkillCollection",
     {Set("skills/Focus", "/SpellCategoryType", "Red")},
     "skills/Focus.json: /SpellCategoryType: expected one of \"General\""},
    {"kind missing from the collection",
     "SkillCollection",
     {Drop("SkillCollection", "/Spells/47")},
     "SkillCollection.json: /Spells: expected the 48 skill kinds, found 47 entries"},
    {"kind listed out of order",
     "SkillCollection",
     {Set("SkillCollection", "/Spells/0", "skills/WaveBreaker")},
     "SkillCollection.json: /Spells/0: expected the config of MidasTouch here"},
    {"kind asset naming another kind",
     "SkillCollection",
     {Set("skills/MidasTouch", "/SkillType", "WaveBreaker")},
     "skills/MidasTouch.json: /UId: the id of WaveBreaker is \"3\", found \"1\""},
};

// Runs the test above once per row. Without a name generator the cases would be numbered, and
// inserting a row would rename those after it.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenAssetTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             std::string name;
                             for (const char c : info.param.label) {
                                 // GoogleTest accepts only ASCII letters, digits and underscores
                                 // in these names, so "empty first-era tower table" becomes
                                 // "empty_first_era_tower_table". Two labels that differ only in
                                 // punctuation would end up with the same name, which GoogleTest
                                 // rejects. The cast is needed because isalnum is undefined for
                                 // negative values, and a plain char may be negative.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
