#pragma once
// The frame rates the core settings can ask for.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk {

enum class TargetFrameRate : std::int32_t {
    Frame_Rate_30 = 0,
    Frame_Rate_60 = 1,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::TargetFrameRate> {
    static constexpr auto kMembers = std::to_array<EnumMember<TargetFrameRate>>({
        {TargetFrameRate::Frame_Rate_30, "Frame_Rate_30"},
        {TargetFrameRate::Frame_Rate_60, "Frame_Rate_60"},
    });
};
