#pragma once
// The Rubin price of buying a skill: entry n is the price when n skills have been bought so far;
// the last entry serves every later purchase. Never empty, every price positive.

#include "engine/resources/JsonReader.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillBuyConfig {
public:
    SkillBuyConfig() = default;
    [[nodiscard]] static SkillBuyConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::vector<std::int32_t>& Costs() const { return _costs; }

    // Replaces the whole table with the column read from the balance sheet.
    void SetParsedFromBalanceSheetCost(std::vector<std::int32_t> costs) {
        _costs = std::move(costs);
    }

private:
    std::vector<std::int32_t> _costs;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
