/*
 * Builds the self-destruct config, blank or from an asset, and turns it into a skill through the
 * shared builder.
 */
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

KamikadzeSkillConfig::KamikadzeSkillConfig() : SkillConfigBase(SkillType::Kamikadze) {}

// The chance is on a 0 to 100 scale, so a quarter is written 25, not 0.25. The radius has no
// practical upper limit.
KamikadzeSkillConfig::KamikadzeSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::Kamikadze),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _percentChance(reader.Required<float>("PercentChance", 0.0f, 100.0f)),
      _explodeRadius(
          reader.Required<float>("ExplodeRadius", 0.0f, std::numeric_limits<float>::max())) {}

std::shared_ptr<ISkill> KamikadzeSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<KamikadzeSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
