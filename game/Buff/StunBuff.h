#pragma once
// Stun: freezes its unit (the receiver moves it to Waiting and back) while the victim still has
// health and seconds are left. Its effect is attached to the unit above its head.

#include "game/Buff/UnitEffectBuff.h"

namespace Vesk {

class StunBuff final : public UnitEffectBuff {
public:
    StunBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
             engine::Ref<ParticleController> vfx)
        : UnitEffectBuff(type, std::move(damagable), duration, std::move(vfx)) {}

private:
    void OnSecond() override {}
};

}  // namespace Vesk
