/*
 * Keeps two sources for the tower's health and picks one by level: a table of whole numbers below
 * a threshold, and a default plus bonuses from it on. The threshold and bonuses come from the
 * caller at each lookup, while the loader guarantees the non-empty table that the row clamp
 * depends on.
 */
#include "game/Configs/Cube/PlayerTowerConfig.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Vesk::Brimholds::Data {

PlayerTowerConfig PlayerTowerConfig::FromJson(const engine::JsonReader& reader) {
    PlayerTowerConfig config;
    const engine::JsonReader table = reader.Child("HealthFirstEnvironment");
    for (const engine::JsonReader& health : table.Elements()) {
        config._healthFirstEnvironment.push_back(
            health.As<std::int32_t>(1, std::numeric_limits<std::int32_t>::max()));
    }
    if (config._healthFirstEnvironment.empty()) {
        table.Fail("expected at least one health value");
    }
    const float maxFloat = std::numeric_limits<float>::max();
    config._defaultValueHealth = reader.Required<float>("DefaultValueHealth", 1.0f, maxFloat);
    config._defaultValueRegeneration =
        reader.Required<float>("DefaultValueRegeneration", 0.0f, maxFloat);
    return config;
}

std::pair<float, float> PlayerTowerConfig::GetValues(int currentLevel, int firstEraThreshold,
                                                     float maxHealthBonus,
                                                     float regenerationBonus) const {
    // With a threshold of 10 and 5 rows, level 7 reads row 4, level -1 reads row 0, and level 10
    // skips the table. The bonuses are ignored on this path.
    if (currentLevel < firstEraThreshold) {
        const int last = static_cast<int>(_healthFirstEnvironment.size()) - 1;
        const auto row = static_cast<std::size_t>(std::clamp(currentLevel, 0, last));
        return {static_cast<float>(_healthFirstEnvironment.at(row)), 0.0f};
    }
    return {_defaultValueHealth + maxHealthBonus, _defaultValueRegeneration + regenerationBonus};
}

}  // namespace Vesk::Brimholds::Data
