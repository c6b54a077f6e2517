#pragma once
// Which model set every unit shows, chosen once in the balance configuration.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class ModelType : std::int32_t {
    DefaultBH = 0,
    Unit2D = 1,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::ModelType> {
    static constexpr auto kMembers = std::to_array<EnumMember<ModelType>>({
        {ModelType::DefaultBH, "DefaultBH"},
        {ModelType::Unit2D, "Unit2D"},
    });
};
