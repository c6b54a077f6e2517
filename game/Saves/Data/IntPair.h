#pragma once
// A pair of 32-bit integers, stored as {"x": ..., "y": ...}; the profile's units are (unit id,
// upgrade level) pairs.

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Vesk::Brimholds::Data {

struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const IntPair&) const = default;
};

void to_json(nlohmann::json& json, const IntPair& pair);

}  // namespace Vesk::Brimholds::Data
