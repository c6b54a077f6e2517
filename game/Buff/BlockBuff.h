#pragma once
// Block: a shield during which the shield skills ignore hits, while the bearer still has health
// and seconds are left. Its effect is attached to the unit.

#include "engine/core/Ref.h"
#include "game/Buff/TimedBuff.h"
#include "game/Unit/IDamagable.h"

#include <cstdint>
#include <memory>

namespace Vesk {

class ParticleController;

class BlockBuff final : public TimedBuff {
public:
    BlockBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
              engine::Ref<ParticleController> vfx);

    [[nodiscard]] bool Condition() const override;
    [[nodiscard]] const engine::Ref<ParticleController>& Vfx() const { return _vfx; }

private:
    void OnSecond() override {}

    std::shared_ptr<IDamagable> _damagable;
    engine::Ref<ParticleController> _vfx;
};

}  // namespace Vesk
