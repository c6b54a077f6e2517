/*
 * Keeps a stun in force only while it has a victim, that victim's health is above 0 and seconds
 * are left.
 */
#include "game/Buff/StunBuff.h"

#include <utility>

namespace Vesk {

StunBuff::StunBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
                   engine::Ref<ParticleController> vfx)
    : TimedBuff(type, duration), _damagable(std::move(damagable)), _vfx(std::move(vfx)) {}

bool StunBuff::Condition() const {
    return _damagable && _damagable->HealthPercentage() > 0.0f && SecondsLeft() > 0;
}

}  // namespace Vesk
