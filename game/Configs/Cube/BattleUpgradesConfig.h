#pragma once
// The battle-upgrade card of each offer trigger, and the cards of the latest offers (run time
// only). The Classic and Skills packs are required; the Skills pack carries a skill card.

#include "engine/resources/JsonReader.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/AssetRef.h"
#include "game/Configs/TypeTriggerUpgrade.h"
#include "game/Configs/Upgrades/UpgradeConfigBase.h"

#include <memory>
#include <vector>

namespace Vesk::Brimholds::Data {

struct PackUpgrade {
    TypeTriggerUpgrade Type = TypeTriggerUpgrade::Classic;
    AssetRef<UpgradeConfigBase> Upgrade;

    [[nodiscard]] static PackUpgrade FromJson(const engine::JsonReader& reader);
};

class BattleUpgradesConfig {
public:
    BattleUpgradesConfig() = default;
    [[nodiscard]] static BattleUpgradesConfig FromJson(const engine::JsonReader& reader);
    void ResolveReferences(AssetCache& cache);

    [[nodiscard]] const std::vector<PackUpgrade>& PackUpgrades() const { return _packUpgrades; }
    // The card of the first pack of this trigger; none, with the error
    // "{type} - this type is not assigned to the list" logged, when no pack has it.
    [[nodiscard]] std::shared_ptr<UpgradeConfigBase> GetConfig(TypeTriggerUpgrade type) const;
    [[nodiscard]] const std::vector<std::shared_ptr<UpgradeConfigBase>>& GetAllUpgrades() const {
        return _lastPicked;
    }

    // Appends the cards of an offer to the last-picked list.
    void SetLastPicked(const std::vector<std::shared_ptr<UpgradeConfigBase>>& upgrades);
    void ClearLastPickedList() { _lastPicked.clear(); }

private:
    std::vector<PackUpgrade> _packUpgrades;
    std::vector<std::shared_ptr<UpgradeConfigBase>> _lastPicked;
};

}  // namespace Vesk::Brimholds::Data
