/*
 * Heals a tower by a flat value per counted second while its health is below the maximum noted at
 * construction.
 */
#include "game/Buff/RecoveryTowerBuff.h"

#include <utility>

namespace Vesk {

RecoveryTowerBuff::RecoveryTowerBuff(EBuff type, engine::Ref<IHealth> health, std::int32_t duration,
                                     float value, engine::Ref<ParticleController> /*vfx*/,
                                     engine::Ref<engine::Transform> /*transform*/)
    : TimedBuff(type, duration), _health(std::move(health)), _valueHeal(value) {
    // Reads the member, because the parameter of the same name has already been moved from.
    if (const IHealth* health = _health.Get()) {
        _maxHealth = health->InitialHealth();
    }
}

bool RecoveryTowerBuff::Condition() const {
    const IHealth* health = _health.Get();
    return health != nullptr && health->CurrentHealth() > 0.0f && SecondsLeft() > 0;
}

void RecoveryTowerBuff::OnSecond() {
    IHealth* health = _health.Get();
    // A tower at full health skips the heal, but its seconds keep running down.
    if (health != nullptr && health->CurrentHealth() < _maxHealth) {
        health->Increase(_valueHeal);
    }
}

}  // namespace Vesk
