/*
 * Reads the environment ids and the enemy tower rows, fails the reader when either list is empty,
 * and serves a tower row for whatever level number is asked.
 */
#include "game/Configs/Level/LevelVisualConfig.h"

#include "game/Configs/ConfigReading.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace Vesk {

TowerProperties TowerProperties::FromJson(const engine::JsonReader& reader) {
    return {.Health = reader.Required<std::int32_t>("Health", 1,
                                                    std::numeric_limits<std::int32_t>::max())};
}

LevelVisualConfig LevelVisualConfig::FromJson(const engine::JsonReader& reader) {
    LevelVisualConfig config;
    config._environments = Brimholds::Data::RequiredIdList(reader, "Environments");
    if (config._environments.empty()) {
        reader.Child("Environments").Fail("expected at least one environment template");
    }
    config._enemyTowers = reader.Required<std::vector<TowerProperties>>("EnemyTowers");
    if (config._enemyTowers.empty()) {
        reader.Child("EnemyTowers").Fail("expected at least one enemy tower row");
    }
    return config;
}

const TowerProperties& LevelVisualConfig::GetConfigByGameLevel(int lvl) const {
    // A default-built config or SetEnemyTowers can leave the table empty after FromJson's check;
    // last would then be -1 and the clamp's bounds reversed.
    if (_enemyTowers.empty()) {
        throw std::out_of_range("LevelVisualConfig has no enemy tower rows");
    }
    // With three rows last is 2, so level 7 gets row 2 and level -1 gets row 0.
    const int last = static_cast<int>(_enemyTowers.size()) - 1;
    return _enemyTowers[static_cast<std::size_t>(std::clamp(lvl, 0, last))];
}

}  // namespace Vesk
