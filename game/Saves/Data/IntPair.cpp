/*
 * Writes a pair as a JSON object with two named members.
 */
#include "game/Saves/Data/IntPair.h"

namespace Vesk::Brimholds::Data {

void to_json(nlohmann::json& json, const IntPair& pair) {
    json = {{"x", pair.x}, {"y", pair.y}};
}

}  // namespace Vesk::Brimholds::Data
