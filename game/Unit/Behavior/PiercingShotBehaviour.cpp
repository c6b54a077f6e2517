/*
 * Fires a bullet that can continue past its target as a second one. Act chooses between this and
 * the normal attack, and its landing callback runs Pierce with the direction of the first flight.
 * The target and the hit value are read again on landing, so both may differ from those at firing.
 */
#include "game/Unit/Behavior/PiercingShotBehaviour.h"

#include "game/Targeting/TargetDetector.h"
#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

PiercingShotBehaviour::PiercingShotBehaviour(ComponentContainer container,
                                             const Skills::PiercingShotSkillConfig& config,
                                             const SkillEffectArgs& args,
                                             std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _hitClip(config.HitClip()),
      _chance(args.Value) {}

void PiercingShotBehaviour::Act() {
    const bool pierce = Links().RollChance(_chance);
    const ITargetable* target = Target();
    std::shared_ptr<IDamagable> slot = TargetSlot();
    const std::optional<engine::Vec3> spawn = UnitEffects::BulletSpawnPosition(Container());
    // The slot is tested before *target is read, so the order of these conditions matters.
    if (!pierce || !slot || UnitEffects::IsTower(*target) || !spawn) {
        NormalAttack();
        return;
    }
    // Worked out before slot is moved into the call below. A spawn at (0, 1, 0) and a target at
    // (3, 1, 4) give (3, 0, 4), which is not normalised.
    const engine::Vec3 direction = slot->GetPosition(engine::Vec3{}) - *spawn;
    UnitEffects::FireBulletFrom(Container(), *spawn, std::move(slot), CurrentActionValue(),
                                WhileAlive(*this, [direction](const PiercingShotBehaviour& self) {
                                    self.Pierce(direction);
                                }));
    Links().PlaySound(_hitClip);
}

// The second bullet is fired without a landing callback, which ends the chain. Nothing is fired if
// the target, the detector, a next foe or the slot to start from is lacking.
void PiercingShotBehaviour::Pierce(engine::Vec3 direction) const {
    const ITargetable* target = Target();
    const TargetDetector* detector = Container().Detector.Get();
    if (target == nullptr || detector == nullptr) {
        return;
    }
    const ITargetable* next = detector->FindByDirection(TargetRef(), direction, false).Get();
    const std::shared_ptr<IDamagable> from = target->Damagable();
    if (next != nullptr && from) {
        UnitEffects::FireBulletFrom(Container(), from->GetPosition(engine::Vec3{}),
                                    next->Damagable(), CurrentActionValue());
    }
}

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
