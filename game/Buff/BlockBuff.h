#pragma once
// Block: a shield during which the shield skills ignore hits, while the bearer still has health
// and seconds are left. Its effect is attached to the unit.

#include "game/Buff/UnitEffectBuff.h"

namespace Vesk {

class BlockBuff final : public UnitEffectBuff {
public:
    BlockBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
              engine::Ref<ParticleController> vfx)
        : UnitEffectBuff(type, std::move(damagable), duration, std::move(vfx)) {}

private:
    void OnSecond() override {}
};

}  // namespace Vesk
