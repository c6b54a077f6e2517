#pragma once
// Double strike: its effect shows on the unit from build on. Each hit rolls the level value; a
// success deals twice the unit's hit value at build to the target at once, in place of the
// normal attack; a failure hides the effect for good and makes the normal attack.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

class DoubleStrikeBehaviour final : public ActionWrapper {
public:
    static constexpr float kModifier = 2.0f;

    DoubleStrikeBehaviour(ComponentContainer container,
                          const ::Vesk::Vesk_Brimholds::Skills::DoubleStrikeSkillConfig& config,
                          const SkillEffectArgs& args,
                          std::shared_ptr<UnitSystem::IAction> previous);

private:
    void Act() override;

    engine::Ref<ParticleController> _vfxPrefab;
    float _baseDamage;
    float _modifier = kModifier;
    float _pernentChanceActivate;
};

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
