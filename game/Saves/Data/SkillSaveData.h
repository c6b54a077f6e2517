#pragma once
// One saved skill: the skill config's unique id, whether the player has opened it, its level.

#include "game/Saves/Data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

struct SkillSaveData {
    std::string ID;
    bool IsOpen = false;
    std::int32_t Level = 0;

    bool operator==(const SkillSaveData&) const = default;
};

void to_json(nlohmann::json& json, const SkillSaveData& skill);
// One entry of a skills list: "ID" (a text) is required, or the entry is dropped; "IsOpen" and
// "Level" (moved into `levels`) keep their defaults when they cannot be read.
[[nodiscard]] std::optional<SkillSaveData> ReadSkillEntry(
    const nlohmann::json& element, const std::string& path,
    Brimholds::Saves::Data::RecordRepairs& repairs, Brimholds::Saves::Data::IntRange levels);

}  // namespace Vesk::Vesk_Brimholds::Skills
