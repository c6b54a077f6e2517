/*
 * Deals a fixed, raised hit straight to the target, with its own test of reach. The constructor
 * stores reach and damage, so later changes to the unit's properties affect neither CheckDistance
 * nor Act.
 */
#include "game/Unit/Behavior/HeroResolveBehaviour.h"

#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

// A hit value of 50 and a level value of 30 give 15 extra, so Act deals 65.
HeroResolveBehaviour::HeroResolveBehaviour(
    ComponentContainer container, const Skills::SkillConfigs::HeroResolveSkillConfig& config,
    const SkillEffectArgs& args, std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(args.Links.EffectOf(config.Vfx())),
      _enemyUnitAttackDistance(UnitEffects::PropertiesNow(Container()).ActionDistance()),
      _baseDamage(CurrentActionValue()),
      _extraDamage(CurrentActionValue() * (args.Value * 0.01f)) {
    UnitEffects::ShowVfx(Container(), _vfxPrefab);
}

bool HeroResolveBehaviour::CheckDistance() {
    const std::shared_ptr<IDamagable> slot = TargetSlot();
    if (!slot || !Container().TransformUnit) {
        return false;
    }
    // The target's own offset widens the reach, and the comparison is strict: with reach 2 and
    // offset 0.5, a distance of 2.4 is in reach and 2.5 is not.
    const engine::Vec3 position = UnitEffects::UnitPosition(Container());
    return engine::Vec3::Distance(position, slot->GetPosition(position)) <
           _enemyUnitAttackDistance + TargetOffsetDistance();
}

void HeroResolveBehaviour::Act() {
    if (const std::shared_ptr<IDamagable> slot = TargetSlot()) {
        slot->TakeDamage(_extraDamage + _baseDamage, std::nullopt, std::nullopt);
    }
}

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
