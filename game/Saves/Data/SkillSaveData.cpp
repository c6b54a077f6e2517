#include "game/Saves/Data/SkillSaveData.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Vesk_Brimholds::Skills {

void to_json(nlohmann::json& json, const SkillSaveData& skill) {
    json = {{"ID", skill.ID}, {"IsOpen", skill.IsOpen}, {"Level", skill.Level}};
}

void from_json(const nlohmann::json& json, SkillSaveData& skill) {
    namespace save = Brimholds::Saves::Data;
    save::RequireObject(json, "a skill entry");
    if (!json.contains("ID")) {
        throw save::SaveReadError(fmt::format("skill entry {} has no \"ID\"", json.dump()));
    }
    save::ReadString(json, "ID", skill.ID);
    save::ReadBool(json, "IsOpen", skill.IsOpen);
    save::ReadInt32(json, "Level", skill.Level);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
