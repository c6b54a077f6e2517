#pragma once
// The side a tower or unit fights for: Blue is the player, Red the enemy.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class PlayerType : std::int32_t {
    None = 0,
    Blue = 1,
    Red = 2,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::PlayerType> {
    static constexpr auto kMembers = std::to_array<EnumMember<PlayerType>>({
        {PlayerType::None, "None"},
        {PlayerType::Blue, "Blue"},
        {PlayerType::Red, "Red"},
    });
};
