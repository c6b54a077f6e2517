#pragma once
// One currency's amount of a battle's reward.

#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>

namespace Vesk::Vesk_Brimholds::RoundReward {

struct Reward {
    Reward(Vesk::TypeResource typeResource, std::int32_t value)
        : TypeResource(typeResource), Value(value) {}

    Vesk::TypeResource TypeResource;
    std::int32_t Value;

    bool operator==(const Reward&) const = default;
};

}  // namespace Vesk::Vesk_Brimholds::RoundReward
