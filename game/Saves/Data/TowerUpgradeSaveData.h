#pragma once
// The main tower's upgrades (key "TowerUpgrade"): the levels bought on each track (from 0) and
// the tower level counter, which starts at START_TOWER_LEVEL; both stay in the count range.

#include "game/Saves/Data/RecordReader.h"
#include "game/UI/TowerPanel/TowerUpgradeType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>

namespace Vesk::Brimholds::Saves::Data {

struct TowerUpgradeSaveData {
    using Levels = std::map<TowerUpgradeType, std::int32_t>;

    static constexpr std::int32_t DataVersion = 0;
    static constexpr std::int32_t START_TOWER_LEVEL = 1;

    // Every track at level 0.
    [[nodiscard]] static Levels EveryTrackAtZero();

    Levels Upgrades = EveryTrackAtZero();
    std::int32_t TowerUpgradeCount = START_TOWER_LEVEL;
    std::int32_t CurrentVersion = DataVersion;

    bool operator==(const TowerUpgradeSaveData&) const = default;
};

void to_json(nlohmann::json& json, const TowerUpgradeSaveData& data);
// Every field but the version.
void ReadRecordFields(const RecordReader& reader, TowerUpgradeSaveData& data);

}  // namespace Vesk::Brimholds::Saves::Data
