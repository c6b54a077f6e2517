/*
 * Builds enemy waves in two steps. FromJson reads unit names, counts and the start delay and
 * checks their ranges; ResolveUnits then ties each name to a loaded unit config. Between the two
 * steps an entry read from JSON knows its unit only by name, so binding must come before its
 * UnitConfig is used.
 */
#include "game/Properties/EnemiesWave.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace Vesk {

EnemiesWavePropirty::EnemiesWavePropirty(std::shared_ptr<Vesk::UnitConfig> unitConfig,
                                         std::int32_t count)
    : _unitConfig(std::move(unitConfig)), _count(count) {}

EnemiesWavePropirty EnemiesWavePropirty::FromJson(const engine::JsonReader& reader) {
    EnemiesWavePropirty entry;
    entry._unitConfig =
        Brimholds::Data::AssetRef<Vesk::UnitConfig>::Read(reader.Child("UnitConfig"));
    entry._count = reader.Required<std::int32_t>("Count", 1, EnemiesWavePropirty::kMaxCount);
    return entry;
}

void EnemiesWavePropirty::ResolveUnit(const std::vector<std::shared_ptr<Vesk::UnitConfig>>& units) {
    // A linear search, so the first of several units sharing a name wins. The list must hold no
    // null pointers, since each unit tested is dereferenced.
    const auto found = std::ranges::find_if(
        units, [this](const auto& unit) { return unit->Name() == _unitConfig.Name(); });
    if (found == units.end()) {
        // The code below dereferences the search result, so it relies on Fail not returning.
        _unitConfig.Fail(
            fmt::format("unknown unit \"{}\" (not in AllUnitsForTable)", _unitConfig.Name()));
    }
    if ((*found)->IsSpecial()) {
        _unitConfig.Fail(fmt::format("\"{}\" is a draw entry, not a unit", _unitConfig.Name()));
    }
    _unitConfig.Bind(*found);
}

EnemiesWave::EnemiesWave(std::vector<EnemiesWavePropirty> propirties, float delayStart)
    : _propirties(std::move(propirties)), _delayStart(delayStart) {}

EnemiesWave EnemiesWave::FromJson(const engine::JsonReader& reader) {
    const engine::JsonReader entries = reader.Child("Propirties");
    std::vector<EnemiesWavePropirty> propirties = entries.As<std::vector<EnemiesWavePropirty>>();
    if (propirties.empty()) {
        // Reported through the list's own reader, so the error belongs to Propirties and not to
        // the wave as a whole.
        entries.Fail("expected at least one entry");
    }
    return {std::move(propirties),
            reader.Required<float>("DelayStart", 0.0f, std::numeric_limits<float>::max())};
}

void EnemiesWave::ResolveUnits(const std::vector<std::shared_ptr<Vesk::UnitConfig>>& units) {
    for (EnemiesWavePropirty& entry : _propirties) {
        entry.ResolveUnit(units);
    }
}

}  // namespace Vesk
