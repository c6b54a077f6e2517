#pragma once
// The root of the game's balance data: the enemy waves of every level, the unit roster, the draw
// prices and battle experience, the player tower, round rewards, battle-upgrade cards, skill
// prices, tower-upgrade tables, sounds, battle-speed steps, unlock levels and the units' model set.
// Loaded as the asset "GameBalance"; its parts are assets of their own, shared through one
// AssetCache. Nothing here is saved; the balance-sheet import may rewrite some tables in memory.

#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/AssetRef.h"
#include "game/Configs/Cube/BattleExpLevelsConfig.h"
#include "game/Configs/Cube/BattleUpgradesConfig.h"
#include "game/Configs/Cube/PlayerTowerConfig.h"
#include "game/Configs/DataLocation.h"
#include "game/Configs/Level/LevelBalanceData.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Configs/ModelType.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Skills/SkillBuyConfig.h"
#include "game/UI/TowerPanel/TowerUpgradeCollectionConfig.h"
#include "game/Unit/UnitConfig.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Brimholds::Data {

class GameBalance {
public:
    static constexpr std::string_view kAssetName = "GameBalance";
    // The campaign's four eras and their numbers of levels; the data holds a level for each.
    static constexpr std::array<int, 4> kEraLevels{8, 8, 8, 12};

    // One battle-speed step: its label and speed factor.
    struct GeneralMultiplierSpeedOnGame {
        std::string Name;
        float MultiplierSpeedOnGame = 1.0f;

        [[nodiscard]] static GeneralMultiplierSpeedOnGame FromJson(
            const engine::JsonReader& reader);
    };

    // The balance and every asset it names, through the cache (one instance per file).
    [[nodiscard]] static std::shared_ptr<GameBalance> Load(AssetCache& cache);
    // The same with a cache of its own.
    [[nodiscard]] static std::shared_ptr<GameBalance> Load(const engine::Resources& resources);
    [[nodiscard]] static GameBalance FromJson(const engine::JsonReader& reader);
    // Loads the parts and units, binds every wave entry to the unit of that Name in
    // AllUnitsForTable, and checks the roster: unique unit IDs and names, no draw entry among the
    // pickable units, enough of them at level 0 for a battle, upgrade prices on every row but the
    // last.
    void ResolveReferences(AssetCache& cache);

    [[nodiscard]] bool NextEnemyWaveOnTimer() const { return _nextEnemyWaveOnTimer; }
    [[nodiscard]] const std::shared_ptr<BattleExpLevelsConfig>& BattleExpLevels() const {
        return _battleExpLevels.Get();
    }
    [[nodiscard]] const std::shared_ptr<PlayerTowerConfig>& PlayerTower() const {
        return _playerTower.Get();
    }
    [[nodiscard]] const std::shared_ptr<BattleUpgradesConfig>& BattleUpgrades() const {
        return _battleUpgrades.Get();
    }
    [[nodiscard]] const std::shared_ptr<RoundRewardConfig>& RoundReward() const {
        return _roundReward.Get();
    }
    [[nodiscard]] const std::shared_ptr<Vesk_Brimholds::Skills::SkillBuyConfig>& SkillBuyConfig()
        const {
        return _skillBuyConfig.Get();
    }
    [[nodiscard]] const std::shared_ptr<TowerUpgradeCollectionConfig>& TowerUpgradeCollection()
        const {
        return _towerUpgradeCollection.Get();
    }
    [[nodiscard]] const std::shared_ptr<SoundsConfig>& Sounds() const { return _sounds.Get(); }
    [[nodiscard]] std::int32_t RequiredQuantity() const { return _requiredQuantity; }
    // The unit roster, in table order.
    [[nodiscard]] std::vector<std::shared_ptr<UnitConfig>> Units() const;
    [[nodiscard]] const std::shared_ptr<LevelVisualConfig>& Environment() const {
        return _environment.Get();
    }
    [[nodiscard]] const std::vector<LevelBalanceData>& Levels() const { return _levels; }
    [[nodiscard]] std::int32_t OpenUpgradePanel() const { return _openUpgradePanel; }
    [[nodiscard]] std::int32_t OpenSpellBookPanel() const { return _openSpellBookPanel; }
    [[nodiscard]] std::int32_t OpenShop() const { return _openShop; }
    [[nodiscard]] std::int32_t OpenTowerUpgradePanel() const { return _openTowerUpgradePanel; }
    [[nodiscard]] const std::vector<GeneralMultiplierSpeedOnGame>& MultiplierSpeedOnGame() const {
        return _multiplierSpeedOnGame;
    }
    // The unit types the balance-sheet import may update and name in wave tables.
    [[nodiscard]] std::vector<std::shared_ptr<UnitConfig>> AllUnitsForTable() const;
    [[nodiscard]] Vesk::ModelType ModelType() const { return _modelType; }
    // The speed factor of a step; an index outside the steps throws std::out_of_range.
    [[nodiscard]] float GetGeneralMultiplierSpeed(int index) const;

    // Replaces the levels (the balance-sheet import).
    void SetLevels(std::vector<LevelBalanceData> levels) { _levels = std::move(levels); }

private:
    GameBalance() = default;

    bool _nextEnemyWaveOnTimer = true;
    AssetRef<BattleExpLevelsConfig> _battleExpLevels;
    AssetRef<PlayerTowerConfig> _playerTower;
    AssetRef<BattleUpgradesConfig> _battleUpgrades;
    AssetRef<RoundRewardConfig> _roundReward;
    AssetRef<Vesk_Brimholds::Skills::SkillBuyConfig> _skillBuyConfig;
    AssetRef<TowerUpgradeCollectionConfig> _towerUpgradeCollection;
    AssetRef<SoundsConfig> _sounds;
    std::int32_t _requiredQuantity = 4;
    std::vector<AssetRef<UnitConfig>> _units;
    DataLocation _unitsLocation;
    AssetRef<LevelVisualConfig> _environment;
    std::vector<LevelBalanceData> _levels;
    std::int32_t _openUpgradePanel = 2;
    std::int32_t _openSpellBookPanel = 3;
    std::int32_t _openShop = 4;
    std::int32_t _openTowerUpgradePanel = 10;
    std::vector<GeneralMultiplierSpeedOnGame> _multiplierSpeedOnGame;
    std::vector<AssetRef<UnitConfig>> _allUnitsForTable;
    Vesk::ModelType _modelType = Vesk::ModelType::DefaultBH;
};

}  // namespace Vesk::Brimholds::Data
