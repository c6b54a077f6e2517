#pragma once
// The player's progress record (key "General"): the level reached, counted from 0, the random
// seed and every unit's upgrade level as (unit id, level) pairs. Levels lie in the count range.

#include "game/Saves/Data/IntPair.h"
#include "game/Saves/Data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Vesk::Brimholds::Data {

struct General {
    static constexpr std::int32_t DataVersion = 1;

    std::int32_t CurrentVersion = DataVersion;
    std::int32_t CurrentLevel = 0;
    std::int32_t Seed = 100;
    std::vector<IntPair> Units;

    bool operator==(const General&) const = default;
};

void to_json(nlohmann::json& json, const General& general);
// Every field but the version; a unit entry that cannot be read is dropped.
void ReadRecordFields(const Saves::Data::RecordReader& reader, General& general);

}  // namespace Vesk::Brimholds::Data
