#pragma once
// Regeneration, the passive skill effect: a Recovery buff on the unit for 1000 s that each second
// heals the level value's percent of the unit's initial health while the unit is below it, with
// the config's effect from the pool at each heal.

#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/SkillEffectArgs.h"
#include "game/Unit/ComponentContainer.h"

#include <cstdint>

namespace Vesk {

class Regeneration {
public:
    static constexpr std::int32_t kSeconds = 1000;

    Regeneration() = delete;

    static void Apply(
        const ComponentContainer& container,
        const Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::RegenerationSkillConfig&
            config,
        const SkillEffectArgs& args);
};

}  // namespace Vesk
