/*
 * Reads a level's list of waves, failing the reader when it is empty, and later hands the unit
 * roster to each wave in place, so parsing has to come before resolving.
 */
#include "game/Configs/Level/LevelBalanceData.h"

namespace Vesk {

LevelBalanceData LevelBalanceData::FromJson(const engine::JsonReader& reader) {
    const engine::JsonReader waves = reader.Child("EnemiesWaves");
    LevelBalanceData level{.EnemiesWaves = waves.As<std::vector<EnemiesWave>>()};
    if (level.EnemiesWaves.empty()) {
        waves.Fail("expected at least one wave");
    }
    return level;
}

void LevelBalanceData::ResolveUnits(const std::vector<std::shared_ptr<UnitConfig>>& units) {
    for (EnemiesWave& wave : EnemiesWaves) {
        wave.ResolveUnits(units);
    }
}

}  // namespace Vesk
