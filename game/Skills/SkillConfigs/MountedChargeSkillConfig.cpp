/*
 * Builds the mounted-charge config, blank or from an asset, and turns it into a skill through the
 * shared builder.
 */
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

// Charges are spent one per hit.
constexpr std::int32_t kMaxCharges = 1000;

}  // namespace

MountedChargeSkillConfig::MountedChargeSkillConfig() : SkillConfigBase(SkillType::MountedCharge) {}

// Ratio and charges come from the asset here; the in-class defaults of 2 and 1 apply only to the
// blank config, because an initializer listed here replaces them.
MountedChargeSkillConfig::MountedChargeSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::MountedCharge),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _ratio(reader.Required<float>("Ratio", 0.0f, std::numeric_limits<float>::max())),
      _charges(reader.Required<std::int32_t>("Charges", 0, kMaxCharges)) {}

std::shared_ptr<ISkill> MountedChargeSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<MountedChargeSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
