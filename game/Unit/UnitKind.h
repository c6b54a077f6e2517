#pragma once
// The unit class a unit template builds: a melee fighter, a ranged shooter, or a support unit
// (which fights like a melee unit).

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class UnitKind : std::int32_t {
    Melee = 0,
    Range = 1,
    Support = 2,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::UnitKind> {
    static constexpr auto kMembers = std::to_array<EnumMember<UnitKind>>({
        {UnitKind::Melee, "Melee"},
        {UnitKind::Range, "Range"},
        {UnitKind::Support, "Support"},
    });
};
