#pragma once
// The kinds of timed effect a buff receiver holds, at most one of each.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class EBuff : std::int32_t {
    Poisoning = 0,
    Stun = 1,
    Recovery = 2,
    Block = 3,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::EBuff> {
    static constexpr auto kMembers = std::to_array<EnumMember<EBuff>>({
        {EBuff::Poisoning, "Poisoning"},
        {EBuff::Stun, "Stun"},
        {EBuff::Recovery, "Recovery"},
        {EBuff::Block, "Block"},
    });
};
