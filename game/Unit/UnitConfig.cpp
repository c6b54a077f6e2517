/*
 * Reads one unit's configuration from JSON and hands out its stats by level. FromJson parses the
 * stats table first, since the constructor needs it, then the identity, and from there treats
 * special draw entries and fighting units differently. The GetStats methods pick a row by index,
 * either at the stored level or at one given by the caller.
 */
#include "game/Unit/UnitConfig.h"

#include "game/Configs/ConfigReading.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace Vesk {

namespace {

using Brimholds::Data::RequiredId;
using Brimholds::Data::RequiredSpriteId;
using Brimholds::Data::UnitStats;

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// A spawned unit needs to move, strike, reach and survive a hit.
void CheckFightingRows(const engine::JsonReader& rows, const AssetUnitStats& stats) {
    for (int level = 0; level < stats.Count(); ++level) {
        const UnitStats& row = stats[level];
        // Row and JSON element share the index, so a bad value in stats[2] is reported at element
        // 2 of "Stats".
        const engine::JsonReader at = rows.At(static_cast<std::size_t>(level));
        if (row.MoveSpeed <= 0.0f) {
            at.Child("MoveSpeed").Fail("a fighting unit needs a positive move speed");
        }
        if (row.AttackSpeed <= 0.0f) {
            at.Child("AttackSpeed").Fail("a fighting unit needs a positive attack speed");
        }
        if (row.Health <= 0.0f) {
            at.Child("Health").Fail("a fighting unit needs positive health");
        }
        if (row.EnemyUnitAttackDistance <= 0.0f) {
            at.Child("EnemyUnitAttackDistance").Fail("a fighting unit needs a positive reach");
        }
    }
}

}  // namespace

UnitConfig::UnitConfig(AssetUnitStats stats) : _stats(std::move(stats)) {}

UnitConfig UnitConfig::FromJson(const engine::JsonReader& reader) {
    const engine::JsonReader rows = reader.Child("Stats");
    UnitConfig config(rows.As<AssetUnitStats>());
    config._id = reader.Required<std::int32_t>("ID", 0, kMaxInt);
    config._name = RequiredId(reader, "Name");
    if (config.IsSpecial()) {
        // A template here is an error rather than ignored. The rows of a special entry skip
        // CheckFightingRows, so its health or speeds may be zero.
        if (reader.Has("Template")) {
            reader.Child("Template")
                .Fail(fmt::format("the special draw entry \"{}\" has no template", config._name));
        }
    } else {
        config._template = reader.Required<UnitTemplate>("Template");
        CheckFightingRows(rows, config._stats);
    }
    config._iconPick = RequiredSpriteId(reader, "IconPick");
    config._iconDraw = RequiredSpriteId(reader, "IconDraw");
    config._iconUpgrade = RequiredSpriteId(reader, "IconUpgrade");
    config._panelUpgrade = RequiredSpriteId(reader, "PanelUpgrade");
    config._color = Brimholds::Data::RequiredColour(reader, "Color");
    config._levelUnlock = reader.Required<std::int32_t>("LevelUnlock", 0, kMaxInt);
    return config;
}

const UnitStats& UnitConfig::GetStats() const {
    return _stats[_level];
}

const UnitStats& UnitConfig::GetStats(int lvl) const {
    // Levels outside the table use the nearest row: with 5 rows, -1 gives row 0 and 7 gives row 4.
    // At least one row is needed, or the upper bound would fall below the lower.
    return _stats[std::clamp(lvl, 0, _stats.Count() - 1)];
}

}  // namespace Vesk
