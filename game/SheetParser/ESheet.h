/*
 * Gives each tab its own bit, so a selection fits in one integer: Currency | Units is 2 | 4, which
 * makes 6.
 */
#pragma once
// The balance-sheet tabs an import reads, as bit flags (a selection is their bitwise or).

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::GoogleSpreadsheets {

enum class ESheet : std::int32_t {
    None = 0,
    BattleExp = 1,
    Currency = 2,
    Units = 4,
    Dices = 8,
    Levels = 16,
    Towers = 32,
    SkillBuyCost = 64,
    TowerUpgrade = 128,
};

[[nodiscard]] constexpr ESheet operator|(ESheet a, ESheet b) {
    return static_cast<ESheet>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace Vesk::GoogleSpreadsheets

template <>
struct Vesk::Utility::EnumMembers<Vesk::GoogleSpreadsheets::ESheet> {
    using E = Vesk::GoogleSpreadsheets::ESheet;
    // Names single flags only; a combined value such as 6 has no entry. A new tab needs a line
    // here as well as an unused power of two above.
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::None, "None"},
        {E::BattleExp, "BattleExp"},
        {E::Currency, "Currency"},
        {E::Units, "Units"},
        {E::Dices, "Dices"},
        {E::Levels, "Levels"},
        {E::Towers, "Towers"},
        {E::SkillBuyCost, "SkillBuyCost"},
        {E::TowerUpgrade, "TowerUpgrade"},
    });
};
