/*
 * Builds the second-wind config, blank or from an asset, and turns it into a skill through the
 * shared builder.
 */
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

SecondWindSkillConfig::SecondWindSkillConfig() : SkillConfigBase(SkillType::SeconWind) {}

// The remainder is an amount of health rather than a share of it; the default of 1 applies only to
// the blank config.
SecondWindSkillConfig::SecondWindSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::SeconWind),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _remainder(reader.Required<float>("Remainder", 0.0f, std::numeric_limits<float>::max())) {}

std::shared_ptr<ISkill> SecondWindSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<SecondWindSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
