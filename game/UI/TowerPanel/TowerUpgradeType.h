/*
 * Names the upgrade tracks and pairs each with its text, which the config collection uses in its
 * completeness check and messages.
 */
#pragma once
// The main tower's two upgrade tracks.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class TowerUpgradeType : std::int32_t {
    MaxHealth = 0,
    HealthRegeneration = 1,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::TowerUpgradeType> {
    // A new track needs an entry here too, or that check does not ask for it.
    static constexpr auto kMembers = std::to_array<EnumMember<TowerUpgradeType>>({
        {TowerUpgradeType::MaxHealth, "MaxHealth"},
        {TowerUpgradeType::HealthRegeneration, "HealthRegeneration"},
    });
};
