/*
 * Raises the unit's attack speed and leaves its hits alone. All the work is done in the
 * constructor, which stores the speeds, shows the effect and passes the result to the animator.
 */
#include "game/Unit/Behavior/RighteousFuryBehaviour.h"

#include "game/Unit/Behavior/UnitEffects.h"
#include "game/Unit/UnitAnimator.h"

#include <utility>

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

// The bonus is computed from _baseAttackSpeed, so that field must stay declared before it in the
// class. A speed of 1.2 and a level value of 25 give a bonus of 0.3.
RighteousFuryBehaviour::RighteousFuryBehaviour(
    ComponentContainer container, const Skills::SkillConfigs::RighteousFurySkillConfig& config,
    const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous)
    : DamageWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(args.Links.EffectOf(config.Vfx())),
      _baseAttackSpeed(UnitEffects::PropertiesNow(Container()).AttackSpeed()),
      _bonusPercentSpeedAttack(_baseAttackSpeed * args.Value * 0.01f) {
    UnitEffects::ShowVfx(Container(), _vfxPrefab);
    if (UnitAnimator* animator = Container().Animator.Get()) {
        animator->SetAttackSpeedAnimation(AttackSpeed());
    }
}

void RighteousFuryBehaviour::OnHit(float damage, const std::optional<std::string>& icon,
                                   const std::optional<engine::ColourGradient>& color) {
    Forward(damage, icon, color);
}

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
