/*
 * Builds the multi-shot config, blank or from an asset, and passes its own type to the shared
 * skill builder.
 */
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

MultiShotSkillConfig::MultiShotSkillConfig() : SkillConfigBase(SkillType::MultiShot) {}

// The sound id is read only after the base has accepted the shared fields.
MultiShotSkillConfig::MultiShotSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::MultiShot),
      _hitClip(Brimholds::Data::RequiredClipId(reader, "HitClip")) {}

std::shared_ptr<ISkill> MultiShotSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<MultiShotSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
