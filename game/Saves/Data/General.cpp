#include "game/Saves/Data/General.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Data {

void to_json(nlohmann::json& json, const General& general) {
    json = {{"CurrentVersion", general.CurrentVersion},
            {"CurrentLevel", general.CurrentLevel},
            {"Seed", general.Seed},
            {"Units", general.Units}};
}

void from_json(const nlohmann::json& json, General& general) {
    Saves::Data::RequireObject(json, "General");
    general.CurrentVersion = Saves::Data::ReadVersion(json);
    Saves::Data::ReadInt32(json, "CurrentLevel", general.CurrentLevel);
    Saves::Data::ReadInt32(json, "Seed", general.Seed);
    if (const auto units = json.find("Units"); units != json.end()) {
        if (!units->is_array()) {
            throw Saves::Data::SaveReadError("\"Units\" is not an array");
        }
        general.Units = units->get<std::vector<IntPair>>();
    }
}

}  // namespace Vesk::Brimholds::Data
