/*
 * Chooses the card class from the JSON, reads the title and chance common to all cards, and copies
 * cards through Clone.
 */
#include "game/Configs/Upgrades/UpgradeConfigBase.h"

#include "game/Configs/ConfigReading.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"

#include <limits>

namespace Vesk::Brimholds::Data {

std::shared_ptr<UpgradeConfigBase> UpgradeConfigBase::Create(const engine::JsonReader& reader) {
    // The key is optional, so its presence is tested before the required read.
    if (reader.Has("UpgradeType") &&
        RequiredEnum<Data::UpgradeType>(reader, "UpgradeType") == Data::UpgradeType::Skill) {
        return std::make_shared<SkillUpgradeCardConfig>(reader);
    }
    // A card without the key gets the value 0.
    return std::shared_ptr<UpgradeConfigBase>(new UpgradeConfigBase(reader, {}));
}

UpgradeConfigBase::UpgradeConfigBase(const engine::JsonReader& reader,
                                     Data::UpgradeType upgradeType)
    : _upgradeType(upgradeType),
      _tittle(RequiredId(reader, "Tittle")),
      _chance(reader.Required<float>("Chance", 0.0f, std::numeric_limits<float>::max())) {}

// Copies only the base part, so a derived card must override this to keep its type and fields.
std::shared_ptr<UpgradeConfigBase> UpgradeConfigBase::Clone() const {
    return std::shared_ptr<UpgradeConfigBase>(new UpgradeConfigBase(*this));
}

}  // namespace Vesk::Brimholds::Data
