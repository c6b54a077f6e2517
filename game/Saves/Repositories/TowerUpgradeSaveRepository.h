#pragma once
// Loads and saves the tower upgrades under "TowerUpgrade"; track levels read are moved into the
// count range, the tower level into [START_TOWER_LEVEL, the top of the count range].

#include "game/Saves/Data/TowerUpgradeSaveData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include <memory>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class TowerUpgradeSaveRepository : public SaveRepositoryBase {
public:
    static constexpr std::string_view kKey = "TowerUpgrade";

    explicit TowerUpgradeSaveRepository(
        std::shared_ptr<SaveRepositoryManager> saveRepositoryManager);

    [[nodiscard]] Data::TowerUpgradeSaveData Load() const;

    void Save(const Data::TowerUpgradeSaveData& record);
};

}  // namespace Vesk::Brimholds::Saves::Repositories
