/*
 * Loads the upgrade configs in two steps and looks them up by track. FromJson only reads the
 * references and notes where their list stands in the data; ResolveReferences then loads each one
 * through the cache and checks the set against TowerUpgradeType. The lookups read what the second
 * step bound, so it has to run before them.
 */
#include "game/UI/TowerPanel/TowerUpgradeCollectionConfig.h"

#include "game/Utility/InvalidOperationError.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vesk {

TowerUpgradeCollectionConfig TowerUpgradeCollectionConfig::FromJson(
    const engine::JsonReader& reader) {
    TowerUpgradeCollectionConfig collection;
    const engine::JsonReader configs = reader.Child("UpgradeConfigs");
    // Kept for ResolveReferences, which has no reader: a missing track belongs to no single entry
    // and is reported against the list.
    collection._upgradeConfigsLocation = Brimholds::Data::DataLocation::Of(configs);
    for (const engine::JsonReader& name : configs.Elements()) {
        collection._upgradeConfigs.push_back(
            Brimholds::Data::AssetRef<TowerUpgradeConfig>::Read(name));
    }
    return collection;
}

void TowerUpgradeCollectionConfig::ResolveReferences(Brimholds::Data::AssetCache& cache) {
    std::vector<TowerUpgradeType> seen;
    for (auto& reference : _upgradeConfigs) {
        reference.Resolve(cache);
        // The track is known only once the config is loaded, so duplicates are looked for here and
        // reported at the later entry.
        const TowerUpgradeType type = reference.Get()->UpgradeType();
        if (std::ranges::find(seen, type) != seen.end()) {
            reference.Fail(fmt::format("a second config for track {}", Utility::EnumText(type)));
        }
        seen.push_back(type);
    }
    // Walks the enum's member table, so a list with only MaxHealth is reported as missing
    // HealthRegeneration.
    for (const auto& member : Utility::MembersOf<TowerUpgradeType>()) {
        if (std::ranges::find(seen, member.value) == seen.end()) {
            _upgradeConfigsLocation.Fail(
                fmt::format("missing the config of track {}", member.name));
        }
    }
}

std::vector<std::shared_ptr<TowerUpgradeConfig>> TowerUpgradeCollectionConfig::UpgradeConfigs()
    const {
    std::vector<std::shared_ptr<TowerUpgradeConfig>> configs;
    for (const auto& reference : _upgradeConfigs) {
        configs.push_back(reference.Get());
    }
    return configs;
}

const std::shared_ptr<TowerUpgradeConfig>& TowerUpgradeCollectionConfig::GetConfigByType(
    TowerUpgradeType type) const {
    const auto found = std::ranges::find_if(_upgradeConfigs, [type](const auto& reference) {
        // A reference that holds no config is passed over rather than dereferenced.
        return reference.Get() && reference.Get()->UpgradeType() == type;
    });
    if (found == _upgradeConfigs.end()) {
        throw Utility::InvalidOperationError(
            fmt::format("No tower upgrade config for {}", Utility::EnumText(type)));
    }
    return found->Get();
}

}  // namespace Vesk
