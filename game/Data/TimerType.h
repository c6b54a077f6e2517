/*
 * Names the reward timers and lists each value with its text in an EnumMembers specialisation, so
 * a new timer has to be added in both places.
 */
#pragma once
// The player profile's reward timers.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class TimerType : std::int32_t {
    None = 0,
    RewardGems = 1,
    RewardSkill = 2,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::TimerType> {
    static constexpr auto kMembers = std::to_array<EnumMember<TimerType>>({
        {TimerType::None, "None"},
        {TimerType::RewardGems, "RewardGems"},
        {TimerType::RewardSkill, "RewardSkill"},
    });
};
