#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Saves::Repositories {

using Data::TowerUpgradeSaveData;

TowerUpgradeSaveRepository::TowerUpgradeSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

TowerUpgradeSaveData TowerUpgradeSaveRepository::Load() const {
    auto record = LoadRecord<TowerUpgradeSaveData>(kKey, {});
    for (auto& [track, level] : record.Upgrades) {
        level = Data::AtLeast(level, 0,
                              fmt::format("TowerUpgrade level of {}", Utility::EnumText(track)));
    }
    record.TowerUpgradeCount =
        Data::AtLeast(record.TowerUpgradeCount, TowerUpgradeSaveData::START_TOWER_LEVEL,
                      "TowerUpgrade.TowerUpgradeCount");
    return record;
}

void TowerUpgradeSaveRepository::Save(const TowerUpgradeSaveData& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
