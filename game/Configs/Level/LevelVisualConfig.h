#pragma once
// The level presentation: the environment templates (the first is placed in the scene) and the
// enemy tower's health per level, looked up with the level clamped into the table.

#include "engine/resources/JsonReader.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vesk {

struct TowerProperties {
    std::int32_t Health = 0;

    [[nodiscard]] static TowerProperties FromJson(const engine::JsonReader& reader);
};

class LevelVisualConfig {
public:
    LevelVisualConfig() = default;
    // Both tables are not empty.
    [[nodiscard]] static LevelVisualConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::vector<std::string>& Environments() const { return _environments; }
    [[nodiscard]] const std::vector<TowerProperties>& EnemyTowers() const { return _enemyTowers; }
    // The row at lvl clamped into the table; an empty table throws std::out_of_range.
    [[nodiscard]] const TowerProperties& GetConfigByGameLevel(int lvl) const;

    // Replaces the enemy tower table (the balance-sheet import).
    void SetEnemyTowers(std::vector<TowerProperties> towers) { _enemyTowers = std::move(towers); }

private:
    std::vector<std::string> _environments;
    std::vector<TowerProperties> _enemyTowers;
};

}  // namespace Vesk
