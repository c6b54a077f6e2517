/*
 * Deals the poison's damage: the inherited clock calls OnSecond for each counted second, and a
 * duration of 3 gives up to three hits, the last as the count reaches 0.
 */
#include "game/Buff/PoisonBuff.h"

#include <utility>

namespace Vesk {

PoisonBuff::PoisonBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
                       float damage, std::optional<std::string> icon,
                       std::optional<engine::ColourGradient> color,
                       engine::Ref<ParticleController> vfx)
    : UnitEffectBuff(type, std::move(damagable), duration, std::move(vfx)),
      _damage(damage),
      _icon(std::move(icon)),
      _color(std::move(color)) {}

void PoisonBuff::OnSecond() {
    // Without a target the hit is skipped.
    if (IDamagable* damagable = Damagable()) {
        damagable->TakeDamage(_damage, _icon, _color);
    }
}

}  // namespace Vesk
