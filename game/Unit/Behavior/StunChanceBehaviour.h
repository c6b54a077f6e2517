#pragma once
// Stun chance: on a roll of the level value rounded, instead of the normal attack the target takes
// the unit's hit value at build at once, and up to the three nearest foes within 1.2 times the
// unit's reach at build (towers aside) are stunned for the config's Duration, each through its
// own damage slot, so a bystander stays stunned when the target dies. Otherwise the normal
// attack.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

#include <cstdint>
#include <string>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

class StunChanceBehaviour final : public ActionWrapper {
public:
    // At most this many foes are stunned at once.
    static constexpr int kStunTargets = 3;

    StunChanceBehaviour(ComponentContainer container, const Skills::StunChanceSkillConfig& config,
                        const SkillEffectArgs& args, std::shared_ptr<UnitSystem::IAction> previous);

private:
    void Act() override;

    std::string _hitClip;
    float _chance;
    float _baseDamage;
    std::int32_t _seconds;
    engine::Ref<ParticleController> _vfx;
    float _radius;
};

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
