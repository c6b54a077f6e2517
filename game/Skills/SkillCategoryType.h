#pragma once
// A skill's category: only General skills are bought or drawn; the others pick slot art and
// spell-book order.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::Vesk_Brimholds::Skills {

enum class SkillCategoryType : std::int32_t {
    General = 1,
    Orange = 2,
    Yellow = 3,
    Green = 4,
    Blue = 5,
    Purple = 6,
};

}  // namespace Vesk::Vesk_Brimholds::Skills

template <>
struct Vesk::Utility::EnumMembers<Vesk::Vesk_Brimholds::Skills::SkillCategoryType> {
    using E = Vesk::Vesk_Brimholds::Skills::SkillCategoryType;
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::General, "General"},
        {E::Orange, "Orange"},
        {E::Yellow, "Yellow"},
        {E::Green, "Green"},
        {E::Blue, "Blue"},
        {E::Purple, "Purple"},
    });
};
