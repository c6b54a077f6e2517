#include "game/Saves/Data/SkillsSaveData.h"

#include "engine/core/Log.h"
#include "game/Saves/Data/SaveJson.h"

#include <set>
#include <string>

namespace Vesk::Brimholds::Data {

using Vesk_Brimholds::Skills::SkillSaveData;

void SkillsSaveData::Validate(const SkillExists& skillExists, const SkillRemoved& onRemoved) {
    std::vector<SkillSaveData> kept;
    std::set<std::string, std::less<>> seen;
    for (SkillSaveData& entry : Skills) {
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

std::vector<SkillSaveData> ReadSkillEntries(const nlohmann::json& value) {
    if (!value.is_array()) {
        throw Saves::Data::SaveReadError(
            fmt::format("skills are {}, not an array", value.type_name()));
    }
    return value.get<std::vector<SkillSaveData>>();
}

void to_json(nlohmann::json& json, const SkillsSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"Skills", data.Skills}};
}

void from_json(const nlohmann::json& json, SkillsSaveData& data) {
    Saves::Data::RequireObject(json, "SkillsSaveData");
    data.CurrentVersion = Saves::Data::ReadVersion(json);
    if (const auto skills = json.find("Skills"); skills != json.end()) {
        data.Skills = ReadSkillEntries(*skills);
    }
}

}  // namespace Vesk::Brimholds::Data
