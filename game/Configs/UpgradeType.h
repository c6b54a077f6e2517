#pragma once
// The kind of a battle-upgrade card; a plain card has none (value 0, not a member).

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::Brimholds::Data {

enum class UpgradeType : std::int32_t {
    Skill = 4,
};

}  // namespace Vesk::Brimholds::Data

template <>
struct Vesk::Utility::EnumMembers<Vesk::Brimholds::Data::UpgradeType> {
    using E = Vesk::Brimholds::Data::UpgradeType;
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::Skill, "Skill"},
    });
};
