// Every asset the game ships loads and passes its checks, and the data keeps the promises the
// rest of the game relies on: shared instances, a fair start and a climb through the eras.

#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/Cube/BattleExpLevelsConfig.h"
#include "game/Configs/Cube/BattleUpgradesConfig.h"
#include "game/Configs/Cube/PlayerTowerConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Configs/Upgrades/UpgradeConfigBase.h"
#include "game/Core/CoreSettings.h"
#include "game/Skills/SkillBuyConfig.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/UI/TowerPanel/TowerUpgradeCollectionConfig.h"
#include "game/UI/TowerPanel/TowerUpgradeConfig.h"
#include "game/Unit/UnitConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Vesk::UnitConfig;
using Vesk::Brimholds::Data::AssetCache;
using Vesk::Brimholds::Data::GameBalance;
using Vesk::Vesk_Brimholds::Skills::SkillCollectionConfig;
using Vesk::Vesk_Brimholds::Skills::SkillConfigBase;
using Loader = std::function<void(AssetCache&, const std::string&)>;

// Erases the asset type behind one signature, so kinds can share a table. The loaded pointer is
// dropped on purpose: these callers care only whether the load throws.
template <class T>
Loader LoadAs() {
    return [](AssetCache& cache, const std::string& name) { (void)cache.Get<T>(name); };
}

// How each authored file is read; folders hold files of one kind.
Loader LoaderFor(const std::string& name) {
    namespace Data = Vesk::Brimholds::Data;
    // Exact names are tried before folders, because the files directly under balance each have a
    // kind of their own and no folder rule could tell them apart.
    static const std::map<std::string, Loader> kFiles{
        {"GameBalance", LoadAs<GameBalance>()},
        {"SkillCollection", LoadAs<SkillCollectionConfig>()},
        {"Sounds", LoadAs<Data::SoundsConfig>()},
        {"balance/BattleExpLevels", LoadAs<Data::BattleExpLevelsConfig>()},
        {"balance/BattleUpgrades", LoadAs<Data::BattleUpgradesConfig>()},
        {"balance/LevelVisual", LoadAs<Vesk::LevelVisualConfig>()},
        {"balance/PlayerTower", LoadAs<Data::PlayerTowerConfig>()},
        {"balance/RoundReward", LoadAs<Data::RoundRewardConfig>()},
        {"balance/SkillBuyConfig", LoadAs<Vesk::Vesk_Brimholds::Skills::SkillBuyConfig>()},
        {"balance/TowerUpgradeCollection", LoadAs<Vesk::TowerUpgradeCollectionConfig>()},
    };
    if (const auto found = kFiles.find(name); found != kFiles.end()) {
        return found->second;
    }
    // Only the last segment is cut off, so "balance/towerupgrades/MaxHealth" gives
    // "balance/towerupgrades" and must match a folder below in full. A name without a slash comes
    // back whole, since rfind then returns npos, and it matches no folder unless it is spelled
    // like one.
    const std::string folder = name.substr(0, name.rfind('/'));
    if (folder == "units") {
        return LoadAs<UnitConfig>();
    }
    if (folder == "skills") {
        return LoadAs<SkillConfigBase>();
    }
    if (folder == "balance/towerupgrades") {
        return LoadAs<Vesk::TowerUpgradeConfig>();
    }
    if (folder == "balance/upgrades") {
        return LoadAs<Data::UpgradeConfigBase>();
    }
    // An empty Loader tests as false, which lets the caller report a file of an unlisted kind
    // instead of calling nothing. A new folder or single file needs an entry above.
    return nullptr;
}

// The designer-data files: the four root assets and everything under the data folders.
std::vector<std::string> AuthoredAssetNames() {
    const std::filesystem::path root = BRIMHOLDS_ASSETS_DIR;
    std::vector<std::string> names{"CoreSettings", "GameBalance", "SkillCollection", "Sounds"};
    for (const char* folder : {"balance", "units", "skills"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() == ".json") {
                // Turns a path such as units/Warrior.json under the root into the name
                // "units/Warrior", the form the cache and LoaderFor take.
                names.push_back(
                    std::filesystem::relative(entry.path(), root).replace_extension().string());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes runs and their failure output
    // repeatable.
    std::ranges::sort(names);
    return names;
}

class AuthoredAssetsTest : public ::testing::Test {
protected:
    engine::Resources _resources;
    // Built from _resources, so it must stay declared after it. Each test gets a new fixture and
    // with it an empty cache.
    AssetCache _cache{_resources};
};

TEST_F(AuthoredAssetsTest, EveryAuthoredFileLoadsAsItsKind) {
    const std::vector<std::string> names = AuthoredAssetNames();
    // Guards against a scan that finds next to nothing, in which case the loop below would pass
    // without checking much.
    ASSERT_GT(names.size(), 80u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Start-up settings are loaded by value straight from the resources, not through the
        // cache, so they have no Loader.
        if (name == "CoreSettings") {
            EXPECT_NO_THROW((void)_resources.Load<Vesk::CoreSettings>(name));
            continue;
        }
        const Loader load = LoaderFor(name);
        ASSERT_TRUE(load) << "no loader knows this file";
        EXPECT_NO_THROW(load(_cache, name));
    }
}

TEST_F(AuthoredAssetsTest, CoreSettingsStartQuietlyAtThirtyFrames) {
    const auto settings = _resources.Load<Vesk::CoreSettings>("CoreSettings");
    EXPECT_EQ(settings.TargetFrameRateValue(), 30);
    EXPECT_FALSE(settings.FpsCounterEnabled());
    EXPECT_FALSE(settings.EnableSleep());
    EXPECT_FALSE(settings.EnableGoogleSheet());
    EXPECT_EQ(settings.SheetsUpdate(), Vesk::GoogleSpreadsheets::ESheet::None);
    EXPECT_FALSE(settings.UseDelayLoad());
    EXPECT_EQ(settings.ValueDelayFrame(), 120);
}

// The comparisons are between pointers, not contents: a second copy of Warrior with equal values
// would fail. The same unit is reached through the roster, the table list and the cache, and a
// wave entry that names its unit must also end at the cached instance.
TEST_F(AuthoredAssetsTest, EveryHolderSharesOneInstancePerFile) {
    const auto balance = GameBalance::Load(_cache);
    const auto warrior = _cache.Get<UnitConfig>("units/Warrior");
    EXPECT_EQ(balance->Units().front(), warrior);
    EXPECT_EQ(balance->AllUnitsForTable().front(), warrior);
    EXPECT_EQ(balance->SkillBuyConfig(),
              _cache.Get<Vesk::Vesk_Brimholds::Skills::SkillBuyConfig>("balance/SkillBuyConfig"));
    const auto& firstEntry = balance->Levels().front().EnemiesWaves.front().Propirties().front();
    EXPECT_EQ(firstEntry.UnitConfig(), _cache.Get<UnitConfig>("units/Barbarian"));
    EXPECT_EQ(GameBalance::Load(_cache), balance);
}

TEST_F(AuthoredAssetsTest, BalanceHoldsTheValuesTheGameIsBuiltOn) {
    const auto balance = GameBalance::Load(_cache);
    EXPECT_TRUE(balance->NextEnemyWaveOnTimer());
    EXPECT_EQ(balance->RequiredQuantity(), 4);
    EXPECT_EQ(balance->OpenUpgradePanel(), 2);
    EXPECT_EQ(balance->OpenSpellBookPanel(), 3);
    EXPECT_EQ(balance->OpenShop(), 4);
    EXPECT_EQ(balance->OpenTowerUpgradePanel(), 10);
    EXPECT_EQ(balance->ModelType(), Vesk::ModelType::DefaultBH);
    EXPECT_EQ(balance->PlayerTower()->DefaultValueHealth(), 1000.0f);
    EXPECT_EQ(balance->RoundReward()->ExpObjectsCount(), 10);
    EXPECT_EQ(balance->BattleExpLevels()->GetDrawPriceByValue(0), 0) << "the first draw is free";
    // With draw 0 free, the starting gold has to cover draw 1 on its own, as nothing may have been
    // earned yet.
    EXPECT_GE(balance->BattleExpLevels()->StartGold(),
              balance->BattleExpLevels()->GetDrawPriceByValue(1))
        << "a free first draw that lands nothing still leaves a draw to make";
    ASSERT_EQ(balance->MultiplierSpeedOnGame().size(), 3u);
    EXPECT_EQ(balance->GetGeneralMultiplierSpeed(1), 1.5f);
    // Walks the enum itself, so a currency added later without a reward row fails here by name.
    for (const auto& member : Vesk::Utility::MembersOf<Vesk::TypeResource>()) {
        EXPECT_TRUE(balance->RoundReward()->GetData(member.value)) << member.name;
    }
}

TEST_F(AuthoredAssetsTest, PlayerUnitsHaveTenLevelsAndTheDrawEntriesExist) {
    const auto balance = GameBalance::Load(_cache);
    for (const auto& unit : balance->Units()) {
        EXPECT_EQ(unit->Stats().Count(), 10) << unit->Name();
    }
    EXPECT_TRUE(_cache.Get<UnitConfig>("units/Gold")->IsSpecial());
    EXPECT_TRUE(_cache.Get<UnitConfig>("units/Empty")->IsSpecial());
    // Level 0 is left out because several units may start unlocked. For higher levels insert
    // reports false on a repeat, so two units sharing level 3 would fail at the second one.
    std::set<int> unlockLevels;
    for (const auto& unit : balance->Units()) {
        if (unit->LevelUnlock() > 0) {
            EXPECT_TRUE(unlockLevels.insert(unit->LevelUnlock()).second)
                << "one new unit per unlock level: " << unit->Name();
        }
    }
}

TEST_F(AuthoredAssetsTest, EveryUnitTypeHasAFigureOfItsOwnAndEveryReelIconIsDrawn) {
    const engine::SpriteLibrary sprites = engine::SpriteLibrary::Load(_resources);
    // Maps a model sprite to the first unit seen using it. When emplace finds the model taken it
    // adds nothing and returns the earlier entry, which supplies the other unit's name for the
    // message.
    std::map<std::string, std::string> typeOfModel;
    for (const std::string& name : AuthoredAssetNames()) {
        if (name.rfind("units/", 0) != 0) {
            continue;
        }
        const auto unit = _cache.Get<UnitConfig>(name);
        SCOPED_TRACE(unit->Name());
        EXPECT_TRUE(sprites.Contains(unit->IconDraw())) << unit->IconDraw();
        // Units without a template, such as the special draw entries, have a reel icon but no
        // figure to compare.
        if (!unit->Template()) {
            continue;
        }
        const std::string& model = unit->Template()->Model;
        EXPECT_TRUE(sprites.Contains(model)) << model;
        const auto [other, added] = typeOfModel.emplace(model, unit->Name());
        EXPECT_TRUE(added) << "shares its figure with " << other->second;
    }
    EXPECT_GE(typeOfModel.size(), 20u);
}

// Summed row-0 health and damage of every enemy a level sends.
double EnemyStrength(const Vesk::LevelBalanceData& level) {
    double strength = 0.0;
    for (const auto& wave : level.EnemiesWaves) {
        for (const auto& entry : wave.Propirties()) {
            const auto& stats = entry.UnitConfig()->Stats()[0];
            // Weighs damage per unit of time by 10 against health, then multiplies by the head
            // count. Three enemies with 100 health, 5 damage and attack speed 2 add 3 * (100 + 10
            // * 5 * 2) = 600.
            strength += entry.Count() * (stats.Health + 10.0 * stats.Damage * stats.AttackSpeed);
        }
    }
    return strength;
}

TEST_F(AuthoredAssetsTest, DifficultyClimbsThroughTheFourEras) {
    const auto balance = GameBalance::Load(_cache);
    const auto& levels = balance->Levels();
    ASSERT_EQ(levels.size(), 36u);
    std::vector<double> eraAverage;
    std::size_t first = 0;
    // Cuts the level list into consecutive runs, with first marking where the current era starts.
    // The size check above keeps the indexing in range as long as the era lengths add up to no
    // more than 36. Averages are compared, not sums, so eras of different length stay comparable.
    for (const int length : GameBalance::kEraLevels) {
        double sum = 0.0;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(length); ++i) {
            sum += EnemyStrength(levels[i]);
        }
        eraAverage.push_back(sum / length);
        first += static_cast<std::size_t>(length);
    }
    // is_sorted accepts equal neighbours, so this proves that no era average drops below the one
    // before it.
    EXPECT_TRUE(std::ranges::is_sorted(eraAverage)) << "each era is harder than the one before";
    EXPECT_LT(EnemyStrength(levels[0]), EnemyStrength(levels[1]));

    const auto& towers = balance->Environment()->EnemyTowers();
    EXPECT_TRUE(std::ranges::is_sorted(towers, {}, &Vesk::TowerProperties::Health));
    EXPECT_EQ(levels.front().EnemiesWaves.size(), 3u);
    EXPECT_EQ(levels.back().EnemiesWaves.size(), 8u);
}

TEST_F(AuthoredAssetsTest, SkillCollectionHoldsEveryKindInValueOrder) {
    // Taken by value, so the list does not depend on the collection pointer returned by Load
    // staying alive.
    const auto spells = SkillCollectionConfig::Load(_cache)->Spells();
    const auto& kinds = Vesk::Utility::MembersOf<Vesk::Vesk_Brimholds::Skills::SkillType>();
    ASSERT_EQ(spells.size(), kinds.size());
    for (std::size_t i = 0; i < spells.size(); ++i) {
        EXPECT_EQ(spells[i]->SkillType(), kinds[i].value);
        // The id is the enum value written in decimal, so renumbering the enum means changing the
        // assets as well.
        EXPECT_EQ(spells[i]->UId(), std::to_string(static_cast<int>(kinds[i].value)));
    }
}

TEST_F(AuthoredAssetsTest, TowerTablesFollowTheirGeneratorSettings) {
    const auto collection =
        _cache.Get<Vesk::TowerUpgradeCollectionConfig>("balance/TowerUpgradeCollection");
    // The stored table must equal the one computed from the same config's settings. Editing either
    // the rows or the settings alone fails here.
    for (const auto& config : collection->UpgradeConfigs()) {
        EXPECT_EQ(config->UpgadeData(), config->GenerateTable());
    }
    EXPECT_EQ(collection->GetConfigByType(Vesk::TowerUpgradeType::MaxHealth)->TypeResource(),
              Vesk::TypeResource::Gold);
    EXPECT_EQ(
        collection->GetConfigByType(Vesk::TowerUpgradeType::HealthRegeneration)->TypeResource(),
        Vesk::TypeResource::Emerald);
}

}  // namespace
