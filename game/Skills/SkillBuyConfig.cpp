/*
 * Reads the price table from the "Costs" array, passing 1 as the lower bound for each price.
 */
#include "game/Skills/SkillBuyConfig.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

SkillBuyConfig SkillBuyConfig::FromJson(const engine::JsonReader& reader) {
    SkillBuyConfig config;
    const engine::JsonReader costs = reader.Child("Costs");
    for (const engine::JsonReader& cost : costs.Elements()) {
        config._costs.push_back(cost.As<std::int32_t>(1, std::numeric_limits<std::int32_t>::max()));
    }
    // An empty table would have no last entry to serve later purchases.
    if (config._costs.empty()) {
        costs.Fail("expected at least one price");
    }
    return config;
}

}  // namespace Vesk::Vesk_Brimholds::Skills
