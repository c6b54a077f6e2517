/*
 * Writes the buy count beside its version, but reads back only the count, handing the reader
 * kCountRange as its limits.
 */
#include "game/Saves/Data/SkillBuyCountSaveData.h"

namespace Vesk::Brimholds::Saves::Data {

void to_json(nlohmann::json& json, const SkillBuyCountSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"BuyCount", data.BuyCount}};
}

void ReadRecordFields(const RecordReader& reader, SkillBuyCountSaveData& data) {
    reader.Int32("BuyCount", data.BuyCount, kCountRange);
}

}  // namespace Vesk::Brimholds::Saves::Data
