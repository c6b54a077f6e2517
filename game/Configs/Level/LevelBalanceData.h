#pragma once
// One level's enemy waves, in order.

#include "engine/resources/JsonReader.h"
#include "game/Properties/EnemiesWave.h"

#include <memory>
#include <vector>

namespace Vesk {

struct LevelBalanceData {
    std::vector<EnemiesWave> EnemiesWaves;

    // At least one wave.
    [[nodiscard]] static LevelBalanceData FromJson(const engine::JsonReader& reader);
    void ResolveUnits(const std::vector<std::shared_ptr<UnitConfig>>& units);
};

}  // namespace Vesk
