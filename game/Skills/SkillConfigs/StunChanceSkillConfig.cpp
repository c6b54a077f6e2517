#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

StunChanceSkillConfig::StunChanceSkillConfig() : SkillConfigBase(SkillType::StunChance) {}

StunChanceSkillConfig::StunChanceSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::StunChance),
      _duration(
          reader.Required<std::int32_t>("Duration", 0, std::numeric_limits<std::int32_t>::max())),
      _vfx(Brimholds::Data::RequiredId(reader, "Vfx")),
      _hitClip(Brimholds::Data::RequiredId(reader, "HitClip")) {}

std::shared_ptr<ISkill> StunChanceSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<StunChanceSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
