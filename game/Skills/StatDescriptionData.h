#pragma once
// One stat row of a skill: a kind tag, the colour of its value in coloured texts, the long and
// short display templates, and the stat's value per skill level (index = level − 1).

#include "engine/math/Colour.h"
#include "engine/resources/JsonReader.h"
#include "game/Skills/StatsType.h"

#include <string>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

struct StatDescriptionData {
    Brimholds::UI::StatsType StatsType = Brimholds::UI::StatsType::Damage;
    engine::Colour Color;
    std::string Description;
    std::string ShortDescription;
    std::vector<float> ValuesForLevel;

    [[nodiscard]] static StatDescriptionData FromJson(const engine::JsonReader& reader);
};

}  // namespace Vesk::Vesk_Brimholds::Skills
