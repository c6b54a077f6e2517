#pragma once
// The player's skills (key "Spells_key"), one entry per skill id, in the order they were saved.

#include "game/Saves/Data/SkillSaveData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Vesk::Brimholds::Data {

struct SkillsSaveData {
    using SkillExists = std::function<bool(std::string_view id)>;
    using SkillRemoved = std::function<void(const Vesk_Brimholds::Skills::SkillSaveData& entry)>;

    static constexpr std::int32_t DataVersion = 1;

    // Keeps the first entry of every id (logging the repeats), then drops the entries whose skill
    // no longer exists, telling onRemoved once per dropped id. The order of the rest is kept.
    void Validate(const SkillExists& skillExists, const SkillRemoved& onRemoved);

    std::int32_t CurrentVersion = DataVersion;
    std::vector<Vesk_Brimholds::Skills::SkillSaveData> Skills;

    bool operator==(const SkillsSaveData&) const = default;
};

// A JSON array of skill entries; the migration reads the oldest layout with it.
[[nodiscard]] std::vector<Vesk_Brimholds::Skills::SkillSaveData> ReadSkillEntries(
    const nlohmann::json& value);

void to_json(nlohmann::json& json, const SkillsSaveData& data);
void from_json(const nlohmann::json& json, SkillsSaveData& data);

}  // namespace Vesk::Brimholds::Data
