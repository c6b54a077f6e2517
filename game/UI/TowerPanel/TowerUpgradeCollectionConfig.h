#pragma once
// Every tower-upgrade track, one config per TowerUpgradeType.

#include "engine/resources/JsonReader.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/AssetRef.h"
#include "game/Configs/DataLocation.h"
#include "game/UI/TowerPanel/TowerUpgradeConfig.h"
#include "game/UI/TowerPanel/TowerUpgradeType.h"

#include <memory>
#include <vector>

namespace Vesk {

class TowerUpgradeCollectionConfig {
public:
    TowerUpgradeCollectionConfig() = default;
    // {"UpgradeConfigs": [asset names]}; bound by ResolveReferences.
    [[nodiscard]] static TowerUpgradeCollectionConfig FromJson(const engine::JsonReader& reader);
    // Loads the track configs; every track has exactly one.
    void ResolveReferences(Brimholds::Data::AssetCache& cache);

    [[nodiscard]] std::vector<std::shared_ptr<TowerUpgradeConfig>> UpgradeConfigs() const;
    // The first config of the track; a track without one throws InvalidOperationError.
    [[nodiscard]] const std::shared_ptr<TowerUpgradeConfig>& GetConfigByType(
        TowerUpgradeType type) const;

private:
    std::vector<Brimholds::Data::AssetRef<TowerUpgradeConfig>> _upgradeConfigs;
    Brimholds::Data::DataLocation _upgradeConfigsLocation;
};

}  // namespace Vesk
