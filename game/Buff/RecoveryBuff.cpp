/*
 * Heals a unit by a fixed amount per counted second, worked out once from its initial health, and
 * shows a pooled effect at its position with each heal.
 */
#include "game/Buff/RecoveryBuff.h"

#include "game/Pool/PoolManager.h"
#include "game/Vfx/ParticleController.h"

#include <utility>

namespace Vesk {

RecoveryBuff::RecoveryBuff(EBuff type, engine::Ref<IHealth> health, std::int32_t duration,
                           float healPercent, engine::Ref<ParticleController> vfx,
                           engine::Ref<engine::Transform> transform)
    : TimedBuff(type, duration),
      _health(std::move(health)),
      _vfx(std::move(vfx)),
      _unitTransform(std::move(transform)) {
    // With healPercent 5 and an initial health of 200, each heal is 5 * 0.01 * 200 = 10. If the
    // health is already gone, both values stay 0 and Condition is false from the start.
    if (const IHealth* value = _health.Get()) {
        _heal = healPercent * 0.01f * value->InitialHealth();
        _maxHealth = value->InitialHealth();
    }
}

bool RecoveryBuff::Condition() const {
    const IHealth* health = _health.Get();
    return health != nullptr && health->CurrentHealth() > 0.0f && SecondsLeft() > 0;
}

void RecoveryBuff::OnSecond() {
    IHealth* health = _health.Get();
    // At full health the second is still used up, but neither heal nor effect follows.
    if (health == nullptr || health->CurrentHealth() >= _maxHealth) {
        return;
    }
    health->Increase(_heal);
    const ParticleController* vfx = _vfx.Get();
    const engine::Transform* transform = _unitTransform.Get();
    if (vfx != nullptr && transform != nullptr) {
        PoolManager::GetPool(*vfx, transform->Position());
    }
}

}  // namespace Vesk
