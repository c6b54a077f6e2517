/*
 * Converts one skill to JSON and back; reading goes through ReadEntry, and an element it does not
 * accept gives nothing.
 */
#include "game/Saves/Data/SkillSaveData.h"

namespace Vesk::Vesk_Brimholds::Skills {

void to_json(nlohmann::json& json, const SkillSaveData& skill) {
    json = {{"ID", skill.ID}, {"IsOpen", skill.IsOpen}, {"Level", skill.Level}};
}

std::optional<SkillSaveData> ReadSkillEntry(const nlohmann::json& element, const std::string& path,
                                            Brimholds::Saves::Data::RecordRepairs& repairs,
                                            Brimholds::Saves::Data::IntRange levels) {
    const auto entry = Brimholds::Saves::Data::ReadEntry(element, path, repairs);
    if (!entry) {
        return std::nullopt;
    }
    SkillSaveData skill;
    // SkillsSaveData::Validate tells entries apart by ID, so an entry without one is reported and
    // dropped instead of keeping the empty default.
    if (!entry->String("ID", skill.ID)) {
        repairs.Add(path, R"(has no text "ID"; dropped)");
        return std::nullopt;
    }
    entry->Bool("IsOpen", skill.IsOpen);
    entry->Int32("Level", skill.Level, levels);
    return skill;
}

}  // namespace Vesk::Vesk_Brimholds::Skills
