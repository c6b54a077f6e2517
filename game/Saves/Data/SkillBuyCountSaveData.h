#pragma once
// How many skills the player has bought so far (key "SpellBuyCount"), in the count range; prices
// rise with it.

#include "game/Saves/Data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Vesk::Brimholds::Saves::Data {

struct SkillBuyCountSaveData {
    static constexpr std::int32_t DataVersion = 1;

    std::int32_t CurrentVersion = DataVersion;
    std::int32_t BuyCount = 0;

    bool operator==(const SkillBuyCountSaveData&) const = default;
};

void to_json(nlohmann::json& json, const SkillBuyCountSaveData& data);
// Every field but the version.
void ReadRecordFields(const RecordReader& reader, SkillBuyCountSaveData& data);

}  // namespace Vesk::Brimholds::Saves::Data
