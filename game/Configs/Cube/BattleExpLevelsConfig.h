#pragma once
// The in-battle experience levels (the experience each level needs) and the draw machine's price
// table in battle gold. The first draw of a battle asks for index 0, every later draw for index 1.
// A battle starts with StartGold (0 when absent), so a first draw that lands nothing still leaves
// the player something to draw with.

#include "engine/resources/JsonReader.h"

#include <cstdint>
#include <vector>

namespace Vesk::Brimholds::Data {

struct BattleExpStats {
    // The experience needed to leave this in-battle level.
    std::int32_t ExpCap = 0;

    [[nodiscard]] static BattleExpStats FromJson(const engine::JsonReader& reader);
};

class BattleExpLevelsConfig {
public:
    BattleExpLevelsConfig() = default;
    // Stats is not empty; PriceDraw has at least one entry and at least Stats rows − 1.
    [[nodiscard]] static BattleExpLevelsConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::vector<BattleExpStats>& Stats() const { return _stats; }
    [[nodiscard]] const std::vector<std::int32_t>& PriceDraw() const { return _priceDraw; }
    [[nodiscard]] std::int32_t StartGold() const { return _startGold; }
    // The row of an in-battle level, clamped into the table (negative levels give the first).
    [[nodiscard]] const BattleExpStats& GetByBattleLvl(int lvl) const;
    // PriceDraw[lvl]; index 0 for a negative lvl and the last entry once lvl reaches the last
    // Stats row (the bound comes from Stats, not from PriceDraw).
    [[nodiscard]] std::int32_t GetDrawPriceByValue(int lvl) const;

    // Replaces the experience rows (the balance-sheet import); PriceDraw is kept.
    void SetStats(std::vector<BattleExpStats> stats) { _stats = std::move(stats); }

private:
    std::vector<BattleExpStats> _stats;
    std::vector<std::int32_t> _priceDraw;
    std::int32_t _startGold = 0;
};

}  // namespace Vesk::Brimholds::Data
