#include "game/Saves/Data/SkillBuyCountSaveData.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Saves::Data {

void to_json(nlohmann::json& json, const SkillBuyCountSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"BuyCount", data.BuyCount}};
}

void from_json(const nlohmann::json& json, SkillBuyCountSaveData& data) {
    RequireObject(json, "SkillBuyCountSaveData");
    data.CurrentVersion = ReadVersion(json);
    ReadInt32(json, "BuyCount", data.BuyCount);
}

}  // namespace Vesk::Brimholds::Saves::Data
