#pragma once
// Piercing shot: on a roll of the level value (never against a tower) the unit's bullet, carrying
// its current hit value, flies on through its target: on arrival a second bullet leaves the
// target then remembered for the next foe in line along the first flight, and stops there.
// Otherwise the normal attack.

#include "game/Skills/SkillConfigs/VfxClipSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

class PiercingShotBehaviour final : public ActionWrapper {
public:
    PiercingShotBehaviour(ComponentContainer container,
                          const Skills::PiercingShotSkillConfig& config,
                          const SkillEffectArgs& args,
                          std::shared_ptr<UnitSystem::IAction> previous);

private:
    void Act() override;
    // The first bullet has landed.
    void Pierce(engine::Vec3 direction) const;

    std::string _hitClip;
    float _chance;
};

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
