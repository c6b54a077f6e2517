#pragma once
// A battle-upgrade card that carries one skill, chosen at run time by the level-up offer.

#include "game/Configs/Upgrades/UpgradeConfigBase.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {
class ISkill;
}

namespace Vesk::Brimholds::Data {

class SkillUpgradeCardConfig final : public UpgradeConfigBase {
public:
    explicit SkillUpgradeCardConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<UpgradeConfigBase> Clone() const override;
    // None until an offer picks a skill for the card.
    [[nodiscard]] const std::shared_ptr<Vesk_Brimholds::Skills::ISkill>& PickedSkill() const {
        return _pickedSkill;
    }

    void SetPickedSkill(std::shared_ptr<Vesk_Brimholds::Skills::ISkill> skill) {
        _pickedSkill = std::move(skill);
    }

private:
    std::shared_ptr<Vesk_Brimholds::Skills::ISkill> _pickedSkill;
};

}  // namespace Vesk::Brimholds::Data
