/*
 * Saves the tower's track levels and level counter, with the tracks written by member name through
 * WriteEnumDictionary.
 */
#include "game/Saves/Data/TowerUpgradeSaveData.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Saves::Data {

// Walks the declared enum members, so a newly declared track gets its entry without a change here.
TowerUpgradeSaveData::Levels TowerUpgradeSaveData::EveryTrackAtZero() {
    Levels levels;
    for (const auto& member : Utility::MembersOf<TowerUpgradeType>()) {
        levels.emplace(member.value, 0);
    }
    return levels;
}

void to_json(nlohmann::json& json, const TowerUpgradeSaveData& data) {
    json = {{"Upgrades", WriteEnumDictionary(data.Upgrades)},
            {"TowerUpgradeCount", data.TowerUpgradeCount},
            {"CurrentVersion", data.CurrentVersion}};
}

void ReadRecordFields(const RecordReader& reader, TowerUpgradeSaveData& data) {
    reader.NumberDictionary("Upgrades", data.Upgrades, kCountRange);
    // The lower limit is the starting level 1, so the counter has its own range instead of
    // kCountRange.
    reader.Int32("TowerUpgradeCount", data.TowerUpgradeCount,
                 {TowerUpgradeSaveData::START_TOWER_LEVEL, kMaxStoredCount});
}

}  // namespace Vesk::Brimholds::Saves::Data
