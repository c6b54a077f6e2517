/*
 * Builds a card of the Skill kind on the common base; a clone shares the picked skill object
 * instead of copying it.
 */
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"

namespace Vesk::Brimholds::Data {

SkillUpgradeCardConfig::SkillUpgradeCardConfig(const engine::JsonReader& reader)
    : UpgradeConfigBase(reader, Data::UpgradeType::Skill) {}

std::shared_ptr<UpgradeConfigBase> SkillUpgradeCardConfig::Clone() const {
    return std::make_shared<SkillUpgradeCardConfig>(*this);
}

}  // namespace Vesk::Brimholds::Data
