#include "game/Saves/Data/TowerUpgradeSaveData.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Saves::Data {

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

void from_json(const nlohmann::json& json, TowerUpgradeSaveData& data) {
    RequireObject(json, "TowerUpgradeSaveData");
    ReadEnumDictionary(json, "Upgrades", data.Upgrades, AsInt32);
    ReadInt32(json, "TowerUpgradeCount", data.TowerUpgradeCount);
    data.CurrentVersion = ReadVersion(json);
}

}  // namespace Vesk::Brimholds::Saves::Data
