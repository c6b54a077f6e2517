#pragma once
// Multi-shot: instead of the normal attack, one volley at the unit's nearest foes within twice
// its reach at build (the enemy tower too when fewer units are there), up to the level value
// rounded plus one targets. The volley always carries twice the unit's current hit value in all,
// shared out evenly; its sound plays once, even when nothing was in range.

#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

class MultiShotBehaviour final : public ActionWrapper {
public:
    MultiShotBehaviour(ComponentContainer container, const Skills::MultiShotSkillConfig& config,
                       const SkillEffectArgs& args, std::shared_ptr<UnitSystem::IAction> previous);

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] float Radius() const { return _radius; }

private:
    void Act() override;

    std::string _hitClip;
    int _count;
    float _radius;
};

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
