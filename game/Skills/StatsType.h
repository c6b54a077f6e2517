#pragma once
// A tag on a skill's stat row; no rule depends on it.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::Brimholds::UI {

enum class StatsType : std::int32_t {
    Damage = 1,
    Cooldown = 2,
    Edge = 3,
    Flat = 4,
    Chance = 5,
};

}  // namespace Vesk::Brimholds::UI

template <>
struct Vesk::Utility::EnumMembers<Vesk::Brimholds::UI::StatsType> {
    using E = Vesk::Brimholds::UI::StatsType;
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::Damage, "Damage"},
        {E::Cooldown, "Cooldown"},
        {E::Edge, "Edge"},
        {E::Flat, "Flat"},
        {E::Chance, "Chance"},
    });
};
