#pragma once
// How many skills the player has bought so far (key "SpellBuyCount"); prices rise with it.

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
void from_json(const nlohmann::json& json, SkillBuyCountSaveData& data);

}  // namespace Vesk::Brimholds::Saves::Data
