/*
 * On a successful roll strikes the target directly through its damage slot and then stuns the foes
 * the detector finds nearby; on a failed one the normal attack runs. Chance, damage and radius are
 * fixed in the constructor, so later changes to the unit's properties do not reach them, whereas
 * the search is centred on where the unit stands at each attack.
 */
#include "game/Unit/Behavior/StunChanceBehaviour.h"

#include "game/Buff/StunBuff.h"
#include "game/Targeting/TargetDetector.h"
#include "game/Unit/Behavior/UnitEffects.h"

#include <cmath>
#include <utility>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

// In the default rounding mode nearbyint sends halves to the even neighbour: 12.5 becomes 12 and
// 13.5 becomes 14. A reach of 2 gives a radius of 2.4.
StunChanceBehaviour::StunChanceBehaviour(ComponentContainer container,
                                         const Skills::StunChanceSkillConfig& config,
                                         const SkillEffectArgs& args,
                                         std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _hitClip(config.HitClip()),
      _chance(std::nearbyint(args.Value)),
      _baseDamage(CurrentActionValue()),
      _seconds(config.Duration()),
      _vfx(args.Links.EffectOf(config.Vfx())),
      _radius(1.2f * UnitEffects::PropertiesNow(Container()).ActionDistance()) {}

void StunChanceBehaviour::Act() {
    if (!Links().RollChance(_chance)) {
        NormalAttack();
        return;
    }
    if (const std::shared_ptr<IDamagable> slot = TargetSlot()) {
        slot->TakeDamage(_baseDamage, std::nullopt, std::nullopt);
    }
    const TargetDetector* detector = Container().Detector.Get();
    const auto nearest = detector != nullptr
                             ? detector->FindNearest(UnitEffects::UnitPosition(Container()),
                                                     _radius, kStunTargets, false, false)
                             : std::nullopt;
    // No search result becomes an empty list, so the clip still plays.
    for (const engine::Ref<ITargetable>& entry :
         nearest.value_or(std::vector<engine::Ref<ITargetable>>{})) {
        const ITargetable* foe = entry.Get();
        IBuffable* receiver = foe != nullptr ? foe->BuffReceiver().Get() : nullptr;
        if (receiver != nullptr && foe->Damagable()) {
            receiver->Add(
                std::make_unique<StunBuff>(EBuff::Stun, foe->Damagable(), _seconds, _vfx));
        }
    }
    Links().PlaySound(_hitClip);
}

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
