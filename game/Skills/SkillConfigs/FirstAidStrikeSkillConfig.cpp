/*
 * Builds the first-aid config either blank or from an asset, and hands its own type to the shared
 * skill builder.
 */
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

FirstAidStrikeSkillConfig::FirstAidStrikeSkillConfig() : SkillConfigBase(SkillType::FirstAid) {}

// The base runs first, so an asset of another kind is rejected before the fields specific to this
// one are read.
FirstAidStrikeSkillConfig::FirstAidStrikeSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::FirstAid),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _percentExtraDamage(
          reader.Required<float>("PercentExtraDamage", 0.0f, std::numeric_limits<float>::max())) {}

std::shared_ptr<ISkill> FirstAidStrikeSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<FirstAidStrikeSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
