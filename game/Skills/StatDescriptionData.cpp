#include "game/Skills/StatDescriptionData.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk::Vesk_Brimholds::Skills {

StatDescriptionData StatDescriptionData::FromJson(const engine::JsonReader& reader) {
    return {
        .StatsType = Brimholds::Data::RequiredEnum<Brimholds::UI::StatsType>(reader, "StatsType"),
        .Color = Brimholds::Data::RequiredColour(reader, "Color"),
        .Description = Brimholds::Data::RequiredId(reader, "Description"),
        .ShortDescription = Brimholds::Data::RequiredId(reader, "ShortDescription"),
        .ValuesForLevel = reader.Required<std::vector<float>>("ValuesForLevel"),
    };
}

}  // namespace Vesk::Vesk_Brimholds::Skills
