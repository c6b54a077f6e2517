#pragma once
// The unit hook a skill uses: OnAttack wraps the attack, OnDamageTake the damage taking,
// PassiveBuff adds a buff; OnCrit and OnLevelComplete reach no unit.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::Vesk_Brimholds::Skills {

enum class SkillTriggerType : std::int32_t {
    OnDamageTake = 1,
    OnCrit = 2,
    OnAttack = 3,
    OnLevelComplete = 4,
    PassiveBuff = 5,
};

}  // namespace Vesk::Vesk_Brimholds::Skills

template <>
struct Vesk::Utility::EnumMembers<Vesk::Vesk_Brimholds::Skills::SkillTriggerType> {
    using E = Vesk::Vesk_Brimholds::Skills::SkillTriggerType;
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::OnDamageTake, "OnDamageTake"},
        {E::OnCrit, "OnCrit"},
        {E::OnAttack, "OnAttack"},
        {E::OnLevelComplete, "OnLevelComplete"},
        {E::PassiveBuff, "PassiveBuff"},
    });
};
