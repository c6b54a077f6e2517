/*
 * Builds the poison-mastery config, blank or from an asset, and turns it into a skill through the
 * shared builder.
 */
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

PoisonMasterySkillConfig::PoisonMasterySkillConfig() : SkillConfigBase(SkillType::PoisonMastery) {}

// The damage is a share, not a percentage: 0.2 is a fifth of the hit. Its range is not capped at
// 1, so larger shares are accepted. Initializers follow the declaration order in the header; keep
// the two in step.
PoisonMasterySkillConfig::PoisonMasterySkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::PoisonMastery),
      _percentDamage(
          reader.Required<float>("PercentDamage", 0.0f, std::numeric_limits<float>::max())),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _icon(Brimholds::Data::RequiredSpriteId(reader, "Icon")),
      _color(reader.Required<Brimholds::Data::ColourGradientData>("Color")),
      _hitClip(Brimholds::Data::RequiredClipId(reader, "HitClip")) {}

std::shared_ptr<ISkill> PoisonMasterySkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<PoisonMasterySkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
