#pragma once
// One saved skill: the skill config's unique id, whether the player has opened it, its level.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

struct SkillSaveData {
    std::string ID;
    bool IsOpen = false;
    std::int32_t Level = 0;

    bool operator==(const SkillSaveData&) const = default;
};

void to_json(nlohmann::json& json, const SkillSaveData& skill);
// "ID" is required; "IsOpen" and "Level" keep their defaults when absent.
void from_json(const nlohmann::json& json, SkillSaveData& skill);

}  // namespace Vesk::Vesk_Brimholds::Skills
