/*
 * Serves any skill kind: the asset itself picks the kind, and the skill is built through the
 * shared template.
 */
#include "game/Skills/SkillConfigs/CooldownSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

namespace Vesk {

// The kind is read first because the base constructor needs it as an argument to check the
// remaining shared fields against.
CooldownSkillConfig::CooldownSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, Brimholds::Data::RequiredEnum<Vesk_Brimholds::Skills::SkillType>(
                                  reader, "SkillType")) {}

std::shared_ptr<Vesk_Brimholds::Skills::ISkill> CooldownSkillConfig::GetImplementation(
    const Vesk_Brimholds::Skills::SkillContainer& container) const {
    return Vesk_Brimholds::Skills::MakeSkill<CooldownSkillConfig>(container);
}

}  // namespace Vesk
