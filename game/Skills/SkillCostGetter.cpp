/*
 * Prices skill purchases by looking up a purchase count in a table, clamping counts outside it to
 * the nearest end. Single prices, lists and sums all fetch the table through one checked accessor,
 * so an empty table throws instead of being indexed.
 */
#include "game/Skills/SkillCostGetter.h"

#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

// Held in 64 bits so that the running sum can pass the 32-bit limit before it is cut back.
constexpr std::int64_t kMaxSum = std::numeric_limits<std::int32_t>::max();

void RequireCount(std::int32_t count) {
    if (count < 0) {
        throw std::invalid_argument("Skill price count cannot be negative, got " +
                                    std::to_string(count));
    }
}

}  // namespace

SkillCostGetter::SkillCostGetter(std::shared_ptr<const SkillBuyConfig> spellBuyConfig)
    : _spellBuyConfig(std::move(spellBuyConfig)) {
    // Tests the member because the parameter has already been moved from.
    if (!_spellBuyConfig) {
        throw Utility::ArgumentNullError("spellBuyConfig");
    }
}

std::int32_t SkillCostGetter::GetCost(std::int32_t countBuy) const {
    const std::vector<std::int32_t>& costs = Costs();
    const auto last = static_cast<std::int32_t>(costs.size() - 1);
    return costs[static_cast<std::size_t>(std::clamp(countBuy, 0, last))];
}

std::vector<std::int32_t> SkillCostGetter::GetLastCost(std::int32_t currentCountBuy,
                                                       std::int32_t count) const {
    RequireCount(count);
    std::vector<std::int32_t> prices;
    prices.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // Subtracting in 64 bits keeps a very low purchase count from wrapping round to a high
        // price; the clamp to 0 then makes the cast back fit.
        const std::int64_t countBuy = currentCountBuy - i;
        prices.push_back(GetCost(static_cast<std::int32_t>(std::max<std::int64_t>(countBuy, 0))));
    }
    return prices;
}

std::int32_t SkillCostGetter::GetLastCostSum(std::int32_t currentCountBuy,
                                             std::int32_t count) const {
    RequireCount(count);
    const std::vector<std::int32_t>& costs = Costs();
    const auto last = static_cast<std::int64_t>(costs.size() - 1);
    // The purchase counts priced are [lowest, highest]; entry k prices the counts that clamp to k.
    const std::int64_t highest = currentCountBuy;
    const std::int64_t lowest = highest - count + 1;
    std::int64_t sum = 0;
    // With prices 10, 20, 30, a current count of 4 and 4 purchases, the range is 1 to 4: entry 0
    // matches nothing, entry 1 adds 20, entry 2 covers 2 to 4 and adds 90, giving 110. A count of
    // 0 makes the range empty and the sum 0.
    for (std::int64_t k = 0; k <= last && sum < kMaxSum; ++k) {
        const std::int64_t from = std::max(lowest, k == 0 ? lowest : k);
        const std::int64_t to = std::min(highest, k == last ? highest : k);
        if (from <= to) {
            sum += (to - from + 1) * costs[static_cast<std::size_t>(k)];
        }
    }
    return static_cast<std::int32_t>(std::min(sum, kMaxSum));
}

// Callers compute size() - 1 for the last index, which would wrap on an empty table.
const std::vector<std::int32_t>& SkillCostGetter::Costs() const {
    const std::vector<std::int32_t>& costs = _spellBuyConfig->Costs();
    if (costs.empty()) {
        throw std::logic_error("SkillBuyConfig has no prices");
    }
    return costs;
}

}  // namespace Vesk::Vesk_Brimholds::Skills
