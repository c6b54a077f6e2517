/*
 * Replaces the normal attack with a doubled direct hit while chance rolls succeed. The constructor
 * fixes the damage and chance and shows the effect, and Act rolls anew on each attack.
 */
#include "game/Unit/Behavior/DoubleStrikeBehaviour.h"

#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

DoubleStrikeBehaviour::DoubleStrikeBehaviour(
    ComponentContainer container,
    const ::Vesk::Vesk_Brimholds::Skills::DoubleStrikeSkillConfig& config,
    const SkillEffectArgs& args, std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(args.Links.EffectOf(config.Vfx())),
      _baseDamage(CurrentActionValue()),
      _pernentChanceActivate(args.Value) {
    UnitEffects::ShowVfx(Container(), _vfxPrefab);
}

void DoubleStrikeBehaviour::Act() {
    // With a hit value of 10 at build, a success deals 20. If there is no target slot, a
    // successful roll deals nothing and still skips the normal attack.
    if (Links().RollChance(_pernentChanceActivate)) {
        if (const std::shared_ptr<IDamagable> slot = TargetSlot()) {
            slot->TakeDamage(_baseDamage * _modifier, std::nullopt, std::nullopt);
        }
        return;
    }
    UnitEffects::HideVfx(Container(), _vfxPrefab);
    NormalAttack();
}

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
