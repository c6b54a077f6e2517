/*
 * Reads one level from JSON with both fields required, so the defaults in UpgradeData never stand
 * in for a missing one.
 */
#include "game/UI/TowerPanel/UpgradeData.h"

#include <limits>

namespace Vesk {

UpgradeData UpgradeData::FromJson(const engine::JsonReader& reader) {
    return {.Value = reader.Required<float>("Value", 0.0f, std::numeric_limits<float>::max()),
            .Price = reader.Required<std::int32_t>("Price", 1,
                                                   std::numeric_limits<std::int32_t>::max())};
}

}  // namespace Vesk
