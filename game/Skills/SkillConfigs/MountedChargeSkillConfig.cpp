#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

MountedChargeSkillConfig::MountedChargeSkillConfig() : SkillConfigBase(SkillType::MountedCharge) {}

MountedChargeSkillConfig::MountedChargeSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::MountedCharge),
      _vfx(Brimholds::Data::RequiredId(reader, "Vfx")),
      _ratio(reader.Required<float>("Ratio", 0.0f, std::numeric_limits<float>::max())),
      _charges(
          reader.Required<std::int32_t>("Charges", 0, std::numeric_limits<std::int32_t>::max())) {}

std::shared_ptr<ISkill> MountedChargeSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<MountedChargeSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
