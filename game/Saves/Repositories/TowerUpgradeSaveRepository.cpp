/*
 * Passes the tower upgrade record between its save key and the base class, with no conversion
 * steps of its own.
 */
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"

namespace Vesk::Brimholds::Saves::Repositories {

using Data::TowerUpgradeSaveData;

TowerUpgradeSaveRepository::TowerUpgradeSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)) {}

TowerUpgradeSaveData TowerUpgradeSaveRepository::Load() const {
    // The empty list means that there is no older layout to migrate from.
    return LoadRecord<TowerUpgradeSaveData>(kKey, {});
}

void TowerUpgradeSaveRepository::Save(const TowerUpgradeSaveData& record) {
    Manager().Save(kKey, record);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
