/*
 * Stores the skill list and tidies it in memory. ReadRecordFields passes the stored list to
 * ReadSkillEntries, which has ReadSkillEntry read the elements with one shared repairs log and
 * level range. Validate is a separate step on the list already read.
 */
#include "game/Saves/Data/SkillsSaveData.h"

#include "engine/core/Log.h"

#include <set>
#include <string>

namespace Vesk::Brimholds::Data {

using Vesk_Brimholds::Skills::SkillSaveData;

void SkillsSaveData::Validate(const SkillExists& skillExists, const SkillRemoved& onRemoved) {
    std::vector<SkillSaveData> kept;
    std::set<std::string, std::less<>> seen;
    for (SkillSaveData& entry : Skills) {
        // The id is recorded before the existence check, so a removed skill stored twice reaches
        // onRemoved once: for A, A, B with A gone, the first A is handed over, the second is only
        // logged and B is kept.
        if (!seen.insert(entry.ID).second) {
            engine::Log::Warning("Saved skill \"{}\" appears more than once; the first is kept",
                                 entry.ID);
            continue;
        }
        if (!skillExists(entry.ID)) {
            onRemoved(entry);
            continue;
        }
        kept.push_back(std::move(entry));
    }
    Skills = std::move(kept);
}

std::optional<std::vector<SkillSaveData>> ReadSkillEntries(const nlohmann::json& value,
                                                           std::string_view path,
                                                           Saves::Data::RecordRepairs& repairs,
                                                           Saves::Data::IntRange levels) {
    return Saves::Data::ReadList<SkillSaveData>(
        value, path, repairs,
        [&repairs, levels](const nlohmann::json& element, const std::string& entryPath) {
            return Vesk_Brimholds::Skills::ReadSkillEntry(element, entryPath, repairs, levels);
        });
}

void to_json(nlohmann::json& json, const SkillsSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"Skills", data.Skills}};
}

void ReadRecordFields(const Saves::Data::RecordReader& reader, SkillsSaveData& data,
                      Saves::Data::IntRange levels) {
    if (!reader.Has("Skills")) {
        return;
    }
    // A value that is no array gives nothing here, and data.Skills keeps what it held.
    if (auto skills = ReadSkillEntries(reader.Node().at("Skills"), reader.FieldPath("Skills"),
                                       reader.Repairs(), levels)) {
        data.Skills = std::move(*skills);
    }
}

}  // namespace Vesk::Brimholds::Data
