#pragma once
// The player's skills (key "Spells_key"), one entry per skill id, in the order they were saved.

#include "game/Saves/Data/SkillSaveData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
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

// A JSON array of skill entries, levels moved into `levels`; entries without an id are dropped.
// Nothing when the value is no array. The migration reads the oldest layout with it.
[[nodiscard]] std::optional<std::vector<Vesk_Brimholds::Skills::SkillSaveData>> ReadSkillEntries(
    const nlohmann::json& value, std::string_view path, Saves::Data::RecordRepairs& repairs,
    Saves::Data::IntRange levels);

void to_json(nlohmann::json& json, const SkillsSaveData& data);
// Every field but the version.
void ReadRecordFields(const Saves::Data::RecordReader& reader, SkillsSaveData& data,
                      Saves::Data::IntRange levels);

}  // namespace Vesk::Brimholds::Data
