#pragma once
// Rubin prices of skill purchases from the price table: the price after n purchases is entry n,
// the last entry serving every later purchase. Read afresh on every call, so a table replaced by
// the balance-sheet import applies at once.

#include "game/Skills/SkillBuyConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillCostGetter {
public:
    // Throws ArgumentNullError naming "spellBuyConfig" when it is missing.
    explicit SkillCostGetter(std::shared_ptr<const SkillBuyConfig> spellBuyConfig);

    // Costs[clamp(countBuy, 0, last)]. Throws std::logic_error when the table is empty.
    [[nodiscard]] std::int32_t GetCost(std::int32_t countBuy) const;
    // count prices: entry i is GetCost(currentCountBuy - i), the prices of the last count
    // purchases as they stand now. Throws std::invalid_argument for a negative count.
    [[nodiscard]] std::vector<std::int32_t> GetLastCost(std::int32_t currentCountBuy,
                                                        std::int32_t count) const;
    // The sum of GetLastCost, saturating at 2147483647, in time bounded by the table's length
    // whatever the count (a damaged save may hold any level).
    [[nodiscard]] std::int32_t GetLastCostSum(std::int32_t currentCountBuy,
                                              std::int32_t count) const;

private:
    [[nodiscard]] const std::vector<std::int32_t>& Costs() const;

    std::shared_ptr<const SkillBuyConfig> _spellBuyConfig;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
