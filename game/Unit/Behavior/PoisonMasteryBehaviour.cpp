/*
 * Fires the unit's bullet and poisons the target when it lands. Act passes a landing callback that
 * runs Poison, which looks up the target again and puts the buff on its receiver. Impact and
 * poison thus each use the hit value of their own moment.
 */
#include "game/Unit/Behavior/PoisonMasteryBehaviour.h"

#include "game/Buff/PoisonBuff.h"
#include "game/Unit/Behavior/UnitEffects.h"

#include <cmath>
#include <utility>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

// Seconds round halves to even, so 3.5 gives 4 and 4.5 also gives 4.
PoisonMasteryBehaviour::PoisonMasteryBehaviour(ComponentContainer container,
                                               const Skills::PoisonMasterySkillConfig& config,
                                               const SkillEffectArgs& args,
                                               std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _hitClip(config.HitClip()),
      _percentDamage(config.PercentDamage()),
      _seconds(static_cast<std::int32_t>(std::nearbyint(args.Value))),
      _vfx(args.Links.EffectOf(config.Vfx())),
      _icon(config.Icon()),
      _color(config.Color().Gradient()) {}

void PoisonMasteryBehaviour::Act() {
    UnitEffects::FireBullet(
        Container(), TargetSlot(), CurrentActionValue(),
        WhileAlive(*this, [](const PoisonMasteryBehaviour& self) { self.Poison(); }));
    Links().PlaySound(_hitClip);
}

void PoisonMasteryBehaviour::Poison() const {
    const ITargetable* target = Target();
    if (target == nullptr) {
        return;
    }
    IBuffable* receiver = target->BuffReceiver().Get();
    std::shared_ptr<IDamagable> slot = target->Damagable();
    // The buff goes to the receiver but does its damage through the slot, so both are needed.
    if (receiver == nullptr || !slot) {
        return;
    }
    // _percentDamage is a plain factor, not divided by 100: 0.2 with a hit value of 50 gives 10.
    receiver->Add(std::make_unique<PoisonBuff>(EBuff::Poisoning, std::move(slot), _seconds,
                                               CurrentActionValue() * _percentDamage, _icon, _color,
                                               _vfx));
}

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
