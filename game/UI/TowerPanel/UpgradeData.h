#pragma once
// One level of a tower-upgrade track: the bonus it adds and its price.

#include "engine/resources/JsonReader.h"

#include <cstdint>

namespace Vesk {

struct UpgradeData {
    float Value = 0.0f;
    std::int32_t Price = 0;

    bool operator==(const UpgradeData&) const = default;
    // A bonus not below 0 and a positive price.
    [[nodiscard]] static UpgradeData FromJson(const engine::JsonReader& reader);
};

}  // namespace Vesk
