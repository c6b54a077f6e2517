#pragma once
// The player tower's health and regeneration: per level from a table in the first era, afterwards
// a default value plus what the tower upgrades add.

#include "engine/resources/JsonReader.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vesk::Brimholds::Data {

class PlayerTowerConfig {
public:
    PlayerTowerConfig() = default;
    // The first-era table is not empty.
    [[nodiscard]] static PlayerTowerConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::vector<std::int32_t>& HealthFirstEnvironment() const {
        return _healthFirstEnvironment;
    }
    [[nodiscard]] float DefaultValueHealth() const { return _defaultValueHealth; }
    [[nodiscard]] float DefaultValueRegeneration() const { return _defaultValueRegeneration; }

    // (health, regeneration) at the player's level: below the first era's threshold the table's
    // row (level clamped to its last row) and no regeneration; from it on the defaults plus the
    // accumulated upgrade bonuses of the two tower tracks.
    [[nodiscard]] std::pair<float, float> GetValues(int currentLevel, int firstEraThreshold,
                                                    float maxHealthBonus,
                                                    float regenerationBonus) const;

private:
    std::vector<std::int32_t> _healthFirstEnvironment;
    float _defaultValueHealth = 1000.0f;
    float _defaultValueRegeneration = 0.0f;
};

}  // namespace Vesk::Brimholds::Data
