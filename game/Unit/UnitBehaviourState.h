#pragma once
// A unit's state: Waiting is frozen (a stun), the others search, walk, attack and die.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class UnitBehaviourState : std::int32_t {
    Waiting = 0,
    Idle = 1,
    Move = 2,
    Attack = 3,
    Die = 4,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::UnitBehaviourState> {
    static constexpr auto kMembers = std::to_array<EnumMember<UnitBehaviourState>>({
        {UnitBehaviourState::Waiting, "Waiting"},
        {UnitBehaviourState::Idle, "Idle"},
        {UnitBehaviourState::Move, "Move"},
        {UnitBehaviourState::Attack, "Attack"},
        {UnitBehaviourState::Die, "Die"},
    });
};
