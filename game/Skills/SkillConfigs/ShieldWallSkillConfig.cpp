/*
 * Builds the shield-wall config, blank or from an asset, and turns it into a skill through the
 * shared builder.
 */
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

ShieldWallSkillConfig::ShieldWallSkillConfig() : SkillConfigBase(SkillType::ShieldWall) {}

// The bar's colour is a required field of the asset like the effect, so keep both in the data.
ShieldWallSkillConfig::ShieldWallSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::ShieldWall),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _colorHealthBar(Brimholds::Data::RequiredColour(reader, "ColorHealthBar")) {}

std::shared_ptr<ISkill> ShieldWallSkillConfig::GetImplementation(
    const SkillContainer& container) const {
    return MakeSkill<ShieldWallSkillConfig>(container);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
