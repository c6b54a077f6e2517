/*
 * Launches a pooled bullet at the current target. Execute checks everything it needs first, then
 * takes a bullet from the pool at the spawn point and gives it the target's damage slot and the
 * hit value.
 */
#include "game/Targeting/RangeClassic.h"

#include "game/Pool/PoolManager.h"

#include <utility>

namespace Vesk::UnitSystem {

RangeClassic::RangeClassic(engine::Ref<engine::Transform> transform, std::string hitClip,
                           engine::Ref<Bullet> bullet, engine::Ref<engine::Transform> bulletSpawn,
                           engine::Ref<TargetDetector> detector,
                           engine::Ref<UnitProperties> properties, BattleSound playBattleSound)
    : ClassicAction(std::move(transform), std::move(hitClip), std::move(detector),
                    std::move(properties), std::move(playBattleSound), true, false),
      _bullet(std::move(bullet)),
      _bulletSpawn(std::move(bulletSpawn)) {}

void RangeClassic::Execute() {
    const Bullet* bulletTemplate = _bullet.Get();
    const engine::Transform* spawn = _bulletSpawn.Get();
    if (!CheckDistance() || bulletTemplate == nullptr || spawn == nullptr) {
        return;
    }
    // The slot is fetched before the pool is touched, so a target without one costs no bullet and
    // plays no hit clip.
    std::shared_ptr<IDamagable> slot = Target()->Damagable();
    if (!slot) {
        return;
    }
    Bullet& bullet = PoolManager::GetPool(*bulletTemplate, spawn->Position());
    // The slot is moved into the bullet, so it is empty here afterwards.
    bullet.Init(std::move(slot), ActionValue(), nullptr);
    PlayHitClip();
}

}  // namespace Vesk::UnitSystem
