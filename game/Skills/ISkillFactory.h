#pragma once
// Makes the skill of one config.

#include "game/Skills/ISkill.h"
#include "game/Skills/SkillConfigBase.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkillFactory {
public:
    virtual ~ISkillFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<ISkill> Create(
        const std::shared_ptr<SkillConfigBase>& config) = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
