#pragma once
// The player's persistent currencies. Rubin pays for skills; Blue, Green, Purple and Yellow are
// the gem colours; Gold is the persistent currency, not the battle gold.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class TypeResource : std::int32_t {
    Rubin = 0,
    Gold = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
    Yellow = 5,
    Emerald = 6,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::TypeResource> {
    static constexpr auto kMembers = std::to_array<EnumMember<TypeResource>>({
        {TypeResource::Rubin, "Rubin"},
        {TypeResource::Gold, "Gold"},
        {TypeResource::Blue, "Blue"},
        {TypeResource::Green, "Green"},
        {TypeResource::Purple, "Purple"},
        {TypeResource::Yellow, "Yellow"},
        {TypeResource::Emerald, "Emerald"},
    });
};
