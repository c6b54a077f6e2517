#pragma once
// One skill of the spell book: its id, its config, its level and ownership, and the hooks it
// puts on units.

#include "game/Skills/ISkillExecute.h"
#include "game/Skills/ISkillLevel.h"
#include "game/Skills/ISkillOpen.h"
#include "game/Skills/SkillConfigBase.h"

#include <memory>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkill : public ISkillExecute, public ISkillLevel, public ISkillOpen {
public:
    [[nodiscard]] virtual const std::string& UId() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<SkillConfigBase>& SkillConfig() const = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
