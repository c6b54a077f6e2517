/*
 * Builds the game balance in two passes. FromJson reads plain values and unbound references and
 * checks what the JSON itself can show. ResolveReferences then binds the references through the
 * cache and runs the checks that need real units: distinct IDs and names, upgrade prices, and how
 * many units can be picked at the start. The unit getters read the bound references, so they
 * belong after the second pass.
 */
#include "game/Configs/GameBalance.h"

#include "game/Configs/ConfigReading.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <numeric>

namespace Vesk::Brimholds::Data {

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// The units picked for a battle each get a reel entry.
constexpr std::int32_t kMaxRequiredQuantity = 20;

// Keeps the listed order and any repeated names; only an empty list is refused.
std::vector<AssetRef<UnitConfig>> ReadUnitList(const engine::JsonReader& list) {
    std::vector<AssetRef<UnitConfig>> units;
    for (const engine::JsonReader& name : list.Elements()) {
        units.push_back(AssetRef<UnitConfig>::Read(name));
    }
    if (units.empty()) {
        list.Fail("expected at least one unit");
    }
    return units;
}

// Makes a new vector on each call, in the order of the references, so a caller that needs the list
// repeatedly should keep the result.
std::vector<std::shared_ptr<UnitConfig>> Bound(const std::vector<AssetRef<UnitConfig>>& refs) {
    std::vector<std::shared_ptr<UnitConfig>> units;
    units.reserve(refs.size());
    for (const auto& reference : refs) {
        units.push_back(reference.Get());
    }
    return units;
}

// Unit IDs key the saved upgrade levels and names key draw results and sheet rows: both must tell
// one unit type from every other. The same asset listed in both tables is one type.
void CheckDistinctUnits(const std::vector<const std::vector<AssetRef<UnitConfig>>*>& tables) {
    // Both maps span all the tables passed in, so a clash between a unit of one table and a unit
    // of another is found too. The raw pointers are borrowed for this call only, while the
    // references keep the units alive.
    std::map<std::int32_t, const UnitConfig*> byId;
    std::map<std::string, const UnitConfig*> byName;
    for (const auto* table : tables) {
        for (const auto& reference : *table) {
            const UnitConfig* unit = reference.Get().get();
            // An emplace on a taken key leaves the old entry and returns it, so idAt is the
            // earlier unit. Comparing pointers separates a repeat from a clash: ID 7 again from
            // the same asset passes, ID 7 from a different asset fails. The unit is dereferenced
            // here, so the references must be bound already.
            const auto [idAt, idIsNew] = byId.emplace(unit->ID(), unit);
            if (!idIsNew && idAt->second != unit) {
                reference.Fail(fmt::format("unit ID {} of \"{}\" is also the ID of \"{}\"",
                                           unit->ID(), unit->Name(), idAt->second->Name()));
            }
            const auto [nameAt, nameIsNew] = byName.emplace(unit->Name(), unit);
            if (!nameIsNew && nameAt->second != unit) {
                reference.Fail(fmt::format("two unit assets are named \"{}\"", unit->Name()));
            }
        }
    }
}

}  // namespace

GameBalance::GeneralMultiplierSpeedOnGame GameBalance::GeneralMultiplierSpeedOnGame::FromJson(
    const engine::JsonReader& reader) {
    // For float, min() is the smallest positive normal value, not the most negative one, so a
    // multiplier of 0 or less is refused.
    return {.Name = RequiredId(reader, "Name"),
            .MultiplierSpeedOnGame = reader.Required<float>(
                "MultiplierSpeedOnGame", std::numeric_limits<float>::min(), 100.0f)};
}

std::shared_ptr<GameBalance> GameBalance::Load(AssetCache& cache) {
    return cache.Get<GameBalance>(kAssetName);
}

// The cache ends with this call, so two calls share no assets through it. Use the overload that
// takes a cache to share them with other loads.
std::shared_ptr<GameBalance> GameBalance::Load(const engine::Resources& resources) {
    AssetCache cache(resources);
    return Load(cache);
}

GameBalance GameBalance::FromJson(const engine::JsonReader& reader) {
    GameBalance balance;
    balance._nextEnemyWaveOnTimer = reader.Required<bool>("NextEnemyWaveOnTimer");
    balance._battleExpLevels =
        AssetRef<BattleExpLevelsConfig>::Read(reader.Child("BattleExpLevels"));
    balance._playerTower = AssetRef<PlayerTowerConfig>::Read(reader.Child("PlayerTower"));
    balance._battleUpgrades = AssetRef<BattleUpgradesConfig>::Read(reader.Child("BattleUpgrades"));
    balance._roundReward = AssetRef<RoundRewardConfig>::Read(reader.Child("RoundReward"));
    balance._skillBuyConfig =
        AssetRef<Vesk_Brimholds::Skills::SkillBuyConfig>::Read(reader.Child("SkillBuyConfig"));
    balance._towerUpgradeCollection =
        AssetRef<TowerUpgradeCollectionConfig>::Read(reader.Child("TowerUpgradeCollection"));
    balance._sounds = AssetRef<SoundsConfig>::Read(reader.Child("Sounds"));
    balance._requiredQuantity =
        reader.Required<std::int32_t>("RequiredQuantity", 1, kMaxRequiredQuantity);
    const engine::JsonReader units = reader.Child("Units");
    balance._units = ReadUnitList(units);
    // The location is kept because the count of units open at the start is known only after
    // resolution, and that error concerns the list as a whole rather than one unit.
    balance._unitsLocation = DataLocation::Of(units);
    balance._environment = AssetRef<LevelVisualConfig>::Read(reader.Child("Environment"));

    const engine::JsonReader levels = reader.Child("Levels");
    balance._levels = levels.As<std::vector<LevelBalanceData>>();
    // The minimum follows from kEraLevels, so lengthening an era also raises the number of levels
    // the data must supply. Extra levels are accepted.
    const int campaignLevels = std::accumulate(kEraLevels.begin(), kEraLevels.end(), 0);
    if (static_cast<int>(balance._levels.size()) < campaignLevels) {
        levels.Fail(
            fmt::format("expected a level for each of the {} levels of the four eras "
                        "({} + {} + {} + {}), found {}",
                        campaignLevels, kEraLevels[0], kEraLevels[1], kEraLevels[2], kEraLevels[3],
                        balance._levels.size()));
    }

    balance._openUpgradePanel = reader.Required<std::int32_t>("OpenUpgradePanel", 0, kMaxInt);
    balance._openSpellBookPanel = reader.Required<std::int32_t>("OpenSpellBookPanel", 0, kMaxInt);
    balance._openShop = reader.Required<std::int32_t>("OpenShop", 0, kMaxInt);
    balance._openTowerUpgradePanel =
        reader.Required<std::int32_t>("OpenTowerUpgradePanel", 0, kMaxInt);
    const engine::JsonReader speeds = reader.Child("MultiplierSpeedOnGame");
    balance._multiplierSpeedOnGame = speeds.As<std::vector<GeneralMultiplierSpeedOnGame>>();
    // An empty list would leave GetGeneralMultiplierSpeed without a valid index.
    if (balance._multiplierSpeedOnGame.empty()) {
        speeds.Fail("expected at least one battle-speed step");
    }
    balance._allUnitsForTable = ReadUnitList(reader.Child("AllUnitsForTable"));
    balance._modelType = RequiredEnum<Vesk::ModelType>(reader, "ModelType");
    return balance;
}

void GameBalance::ResolveReferences(AssetCache& cache) {
    _battleExpLevels.Resolve(cache);
    _playerTower.Resolve(cache);
    _battleUpgrades.Resolve(cache);
    _roundReward.Resolve(cache);
    _skillBuyConfig.Resolve(cache);
    _towerUpgradeCollection.Resolve(cache);
    _sounds.Resolve(cache);
    _environment.Resolve(cache);
    for (auto& reference : _units) {
        reference.Resolve(cache);
    }
    for (auto& reference : _allUnitsForTable) {
        reference.Resolve(cache);
    }
    // Must follow both loops, since it reads the ID and name of each bound unit.
    CheckDistinctUnits({&_units, &_allUnitsForTable});

    int pickableAtStart = 0;
    for (const auto& reference : _units) {
        const UnitConfig& unit = *reference.Get();
        if (unit.IsSpecial()) {
            reference.Fail(
                fmt::format("\"{}\" is a draw entry and cannot be picked as a unit", unit.Name()));
        }
        // The row's price is what the next level costs; the last row has no next level.
        for (int level = 0; level + 1 < unit.Stats().Count(); ++level) {
            // A unit with 3 stat rows is tested on rows 0 and 1, and one with a single row is not
            // tested. A price of 0 fails as well as a negative one.
            if (unit.Stats()[level].Price <= 0) {
                reference.Fail(fmt::format("\"{}\" stat row {} needs a positive upgrade price",
                                           unit.Name(), level));
            }
        }
        pickableAtStart += unit.LevelUnlock() == 0 ? 1 : 0;
    }
    // If a battle needs 5 units and the list unlocks at levels 0, 0, 0, 1 and 2, only 3 count and
    // loading fails. Otherwise a player at level 0 would have too few units to fill the selection.
    if (pickableAtStart < _requiredQuantity) {
        _unitsLocation.Fail(
            fmt::format("{} units unlock at level 0, but a battle needs {} "
                        "(RequiredQuantity)",
                        pickableAtStart, _requiredQuantity));
    }

    // The levels are given the table units, not the pickable ones in _units. The vector is built
    // once for the whole loop, and only after the table references have been bound.
    const std::vector<std::shared_ptr<UnitConfig>> tableUnits = AllUnitsForTable();
    for (LevelBalanceData& level : _levels) {
        level.ResolveUnits(tableUnits);
    }
}

std::vector<std::shared_ptr<UnitConfig>> GameBalance::Units() const {
    return Bound(_units);
}

std::vector<std::shared_ptr<UnitConfig>> GameBalance::AllUnitsForTable() const {
    return Bound(_allUnitsForTable);
}

// The at() call throws for an index past the end. A negative index becomes a huge unsigned value
// in the cast, so -1 throws as well.
float GameBalance::GetGeneralMultiplierSpeed(int index) const {
    return _multiplierSpeedOnGame.at(static_cast<std::size_t>(index)).MultiplierSpeedOnGame;
}

}  // namespace Vesk::Brimholds::Data
