#pragma once
// Hero's resolve: its effect shows on the unit for good. The unit's reach is judged on its reach
// at build, and every hit in reach deals its hit value at build plus the level value's percent
// of it to the target at once, in place of the normal attack. Without a living target nothing is
// in reach. Of the config's stat rows only row 0, the extra percent, is read.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/ActionWrapper.h"

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

class HeroResolveBehaviour final : public ActionWrapper {
public:
    HeroResolveBehaviour(ComponentContainer container,
                         const Skills::SkillConfigs::HeroResolveSkillConfig& config,
                         const SkillEffectArgs& args,
                         std::shared_ptr<UnitSystem::IAction> previous);

    bool CheckDistance() override;

private:
    void Act() override;

    engine::Ref<ParticleController> _vfxPrefab;
    float _enemyUnitAttackDistance;
    float _baseDamage;
    float _extraDamage;
};

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
