#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"

#include "game/Configs/ConfigReading.h"

#include <limits>

namespace Vesk::Vesk_Brimholds::Skills {

ShieldWallSkillConfig::ShieldWallSkillConfig() : SkillConfigBase(SkillType::ShieldWall) {}

ShieldWallSkillConfig::ShieldWallSkillConfig(const engine::JsonReader& reader)
    : SkillConfigBase(reader, SkillType::ShieldWall),
      _vfx(Brimholds::Data::RequiredSpriteId(reader, "Vfx")),
      _colorHealthBar(Brimholds::Data::RequiredColour(reader, "ColorHealthBar")) {}

}  // namespace Vesk::Vesk_Brimholds::Skills
