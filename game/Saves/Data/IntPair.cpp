#include "game/Saves/Data/IntPair.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Data {

void to_json(nlohmann::json& json, const IntPair& pair) {
    json = {{"x", pair.x}, {"y", pair.y}};
}

void from_json(const nlohmann::json& json, IntPair& pair) {
    Saves::Data::RequireObject(json, "a pair");
    if (!json.contains("x") || !json.contains("y")) {
        throw Saves::Data::SaveReadError(fmt::format(R"(pair {} lacks "x" or "y")", json.dump()));
    }
    Saves::Data::ReadInt32(json, "x", pair.x);
    Saves::Data::ReadInt32(json, "y", pair.y);
}

}  // namespace Vesk::Brimholds::Data
