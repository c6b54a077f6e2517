/*
 * Loads the experience rows and draw prices and looks both up by level, bringing levels outside
 * the table into range instead of refusing them. The tables are tied together at load: the price
 * lookup takes its upper bound from the row count, so the loader demands enough prices for the
 * indices below it.
 */
#include "game/Configs/Cube/BattleExpLevelsConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Vesk::Brimholds::Data {

namespace {

constexpr std::int32_t kMaxValue = std::numeric_limits<std::int32_t>::max();

}  // namespace

BattleExpStats BattleExpStats::FromJson(const engine::JsonReader& reader) {
    return {.ExpCap = reader.Required<std::int32_t>("ExpCap", 1, kMaxValue)};
}

BattleExpLevelsConfig BattleExpLevelsConfig::FromJson(const engine::JsonReader& reader) {
    BattleExpLevelsConfig config;
    config._stats = reader.Required<std::vector<BattleExpStats>>("Stats");
    if (config._stats.empty()) {
        reader.Child("Stats").Fail("expected at least one experience level");
    }
    const engine::JsonReader prices = reader.Child("PriceDraw");
    for (const engine::JsonReader& price : prices.Elements()) {
        config._priceDraw.push_back(price.As<std::int32_t>(0, kMaxValue));
    }
    // With 5 rows, levels 0 to 3 read their own price, so 4 prices are needed. With 1 row the
    // subtraction gives 0, and the max still demands one price.
    const std::size_t needed = std::max<std::size_t>(1, config._stats.size() - 1);
    if (config._priceDraw.size() < needed) {
        prices.Fail(
            fmt::format("expected at least {} draw prices for {} experience levels, found {}",
                        needed, config._stats.size(), config._priceDraw.size()));
    }
    config._startGold = reader.Optional<std::int32_t>("StartGold", 0, 0, kMaxValue);
    return config;
}

const BattleExpStats& BattleExpLevelsConfig::GetByBattleLvl(int lvl) const {
    const int last = static_cast<int>(_stats.size()) - 1;
    return _stats.at(static_cast<std::size_t>(std::clamp(lvl, 0, last)));
}

std::int32_t BattleExpLevelsConfig::GetDrawPriceByValue(int lvl) const {
    if (lvl < 0) {
        return _priceDraw.at(0);
    }
    // With 5 rows and 4 prices, level 4 and above give the fourth price.
    if (lvl >= static_cast<int>(_stats.size()) - 1) {
        return _priceDraw.back();
    }
    return _priceDraw.at(static_cast<std::size_t>(lvl));
}

}  // namespace Vesk::Brimholds::Data
