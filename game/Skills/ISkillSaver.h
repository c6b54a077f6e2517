#pragma once
// Where the spell-book managers read and write the player's saved skills.

#include "game/Saves/Data/SkillSaveData.h"

#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkillSaver {
public:
    virtual ~ISkillSaver() = default;

    [[nodiscard]] virtual std::vector<SkillSaveData> LoadSkills() = 0;

    virtual void SaveSkills(const std::vector<SkillSaveData>& spells) = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
