#pragma once
// The stats a unit-stats row can show.

#include <cstdint>

namespace Vesk {

enum class UnitStatType : std::int32_t {
    Health = 0,
    Damage = 1,
    Armor = 2,
    Crit = 3,
    MoveSpeed = 4,
    CritChance = 5,
};

}  // namespace Vesk
