#include "game/Buff/PoisonBuff.h"

#include <utility>

namespace Vesk {

PoisonBuff::PoisonBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
                       float damage, std::optional<std::string> icon,
                       std::optional<engine::ColourGradient> color,
                       engine::Ref<ParticleController> vfx)
    : TimedBuff(type, duration),
      _damagable(std::move(damagable)),
      _damage(damage),
      _icon(std::move(icon)),
      _color(std::move(color)),
      _vfx(std::move(vfx)) {}

bool PoisonBuff::Condition() const {
    return _damagable && _damagable->HealthPercentage() > 0.0f && SecondsLeft() > 0;
}

void PoisonBuff::OnSecond() {
    if (_damagable) {
        _damagable->TakeDamage(_damage, _icon, _color);
    }
}

}  // namespace Vesk
