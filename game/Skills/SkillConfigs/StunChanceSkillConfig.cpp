/*
 * Builds the stun-chance config, blank or from an asset, and turns it into a skill through the
 * shared builder.
 */
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

// Seconds of stun.
constexpr std::int32_t kMaxDuration = 3600;

}  // namespace

StunChanceSkillConfig::StunChanceSkillConfig() : SkillConfigBase(SkillType::StunChance) {}

// The duration is a whole number of seconds, up to an hour. The default of 2 belongs to the blank
// config only and is no fallback for this constructor.
StunChanceSkillConfig::StunChanceSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::StunChance),
      _duration(reader.Required<std::int32_t>("Duration", 0, kMaxDuration)),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _hitClip(Brimholds::Data::RequiredClipId(reader, "HitClip")) {}

std::shared_ptr<ISkill> StunChanceSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<StunChanceSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
