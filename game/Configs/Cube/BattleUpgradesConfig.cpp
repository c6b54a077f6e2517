/*
 * Maps offer triggers to upgrade cards and collects the cards that were picked. Loading checks
 * what the JSON alone can show: one pack per trigger, and the required packs present. The kind of
 * card can be checked only in ResolveReferences, once the reference is bound, and GetConfig should
 * be called after that because it hands out the bound card.
 */
#include "game/Configs/Cube/BattleUpgradesConfig.h"

#include "engine/core/Log.h"
#include "game/Configs/ConfigReading.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Vesk::Brimholds::Data {

PackUpgrade PackUpgrade::FromJson(const engine::JsonReader& reader) {
    return {.Type = RequiredEnum<TypeTriggerUpgrade>(reader, "Type"),
            .Upgrade = AssetRef<UpgradeConfigBase>::Read(reader.Child("Upgrade"))};
}

BattleUpgradesConfig BattleUpgradesConfig::FromJson(const engine::JsonReader& reader) {
    BattleUpgradesConfig config;
    const std::vector<engine::JsonReader> packs = reader.Array("PackUpgrades");
    std::set<TypeTriggerUpgrade> types;
    for (const engine::JsonReader& pack : packs) {
        config._packUpgrades.push_back(pack.As<PackUpgrade>());
        // The insert yields false for a trigger already in the set, so a second Classic pack fails
        // at its own Type field.
        if (!types.insert(config._packUpgrades.back().Type).second) {
            pack.Child("Type").Fail("a second pack for the same trigger");
        }
    }
    for (const TypeTriggerUpgrade required :
         {TypeTriggerUpgrade::Classic, TypeTriggerUpgrade::Skills}) {
        if (!types.contains(required)) {
            reader.Child("PackUpgrades")
                .Fail(fmt::format("expected a pack for {}", Utility::EnumText(required)));
        }
    }
    return config;
}

void BattleUpgradesConfig::ResolveReferences(AssetCache& cache) {
    for (PackUpgrade& pack : _packUpgrades) {
        pack.Upgrade.Resolve(cache);
        // The cast gives null for a card of another class. That is an error for the Skills pack
        // only; other triggers take any upgrade card.
        const bool isSkillCard =
            std::dynamic_pointer_cast<SkillUpgradeCardConfig>(pack.Upgrade.Get()) != nullptr;
        if (pack.Type == TypeTriggerUpgrade::Skills && !isSkillCard) {
            pack.Upgrade.Fail("the Skills pack needs a skill card (UpgradeType Skill)");
        }
    }
}

std::shared_ptr<UpgradeConfigBase> BattleUpgradesConfig::GetConfig(TypeTriggerUpgrade type) const {
    const auto found = std::ranges::find(_packUpgrades, type, &PackUpgrade::Type);
    if (found == _packUpgrades.end()) {
        engine::Log::Error("{} - this type is not assigned to the list", Utility::EnumText(type));
        return nullptr;
    }
    return found->Upgrade.Get();
}

// Offers add up: two offers of 3 cards leave 6 entries, repeats included, until
// ClearLastPickedList is called.
void BattleUpgradesConfig::SetLastPicked(
    const std::vector<std::shared_ptr<UpgradeConfigBase>>& upgrades) {
    _lastPicked.insert(_lastPicked.end(), upgrades.begin(), upgrades.end());
}

}  // namespace Vesk::Brimholds::Data
