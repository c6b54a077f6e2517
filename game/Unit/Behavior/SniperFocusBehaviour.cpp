/*
 * Replaces an attack with a marked shot when a roll succeeds and the shot is possible; otherwise
 * the normal attack runs. Act settles these conditions before it shows anything, then spawns the
 * mark, fires the bullet and plays the clip.
 */
#include "game/Unit/Behavior/SniperFocusBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/Unit/Behavior/UnitEffects.h"
#include "game/Unit/IHealth.h"
#include "game/Vfx/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior {

namespace {

engine::Ref<engine::Transform> HolderTransform(const ComponentContainer& container) {
    UnitVfxsContainer* holder = container.UnitVfxsContainer.Get();
    return holder != nullptr ? holder->GetGameObject().TransformRef()
                             : engine::Ref<engine::Transform>();
}

}  // namespace

// The holder is looked up through Container(), the base's copy, because the container parameter
// has already been moved from.
SniperFocusBehaviour::SniperFocusBehaviour(ComponentContainer container,
                                           const Skills::SniperFocusSkillConfig& config,
                                           const SkillEffectArgs& args,
                                           std::shared_ptr<UnitSystem::IAction> previous)
    : ActionWrapper(std::move(container), args.Links, std::move(previous)),
      _hitClip(config.HitClip()),
      _vfx(args.Links.EffectOf(config.Vfx())),
      _chance(args.Value),
      _containerVfx(HolderTransform(Container())) {}

void SniperFocusBehaviour::Act() {
    const bool focused = Links().RollChance(_chance);
    const ITargetable* target = Target();
    std::shared_ptr<IDamagable> slot = TargetSlot();
    // The slot test precedes the dereference of target. The spawn position is tested here, though
    // FireBullet tests it again, so that no mark appears without a bullet.
    if (!focused || !slot || UnitEffects::IsTower(*target) ||
        !UnitEffects::BulletSpawnPosition(Container())) {
        NormalAttack();
        return;
    }
    if (engine::Transform* holder = _containerVfx.Get()) {
        if (ParticleController* mark =
                UnitEffects::SpawnPooled(_vfx, holder->Position() + kMarkOffset)) {
            mark->GetGameObject().SetParent(&holder->GetGameObject(), true);
        }
    }
    // Read at launch: a target at 340 health gets a bullet of 340 damage, even if it heals during
    // the flight.
    const IHealth* health = target->Health().Get();
    UnitEffects::FireBullet(Container(), std::move(slot),
                            health != nullptr ? health->CurrentHealth() : 0.0f);
    Links().PlaySound(_hitClip);
}

}  // namespace Vesk::Vesk_Brimholds::Scripts::Unit::Behavior
