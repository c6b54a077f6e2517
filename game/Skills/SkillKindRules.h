#pragma once
// What a skill kind's unit hook needs from the data: the trigger under which units call the hook,
// and whether its effect fires bullets, so that only ranged units may list the kind.

#include "game/Skills/SkillTriggerType.h"
#include "game/Skills/SkillType.h"

#include <optional>

namespace Vesk::Vesk_Brimholds::Skills {

struct SkillKindRules {
    // The trigger of a kind whose skill overrides a unit hook; none for every other kind.
    [[nodiscard]] static std::optional<SkillTriggerType> RequiredTrigger(SkillType kind);
    [[nodiscard]] static bool FiresBullets(SkillType kind);
};

}  // namespace Vesk::Vesk_Brimholds::Skills
