#pragma once
// Stun: freezes its unit (the receiver moves it to Waiting and back) while the victim still has
// health and seconds are left. Its effect is attached to the unit above its head.

#include "engine/core/Ref.h"
#include "game/Buff/TimedBuff.h"
#include "game/Unit/IDamagable.h"

#include <cstdint>
#include <memory>

namespace Vesk {

class ParticleController;

class StunBuff final : public TimedBuff {
public:
    StunBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
             engine::Ref<ParticleController> vfx);

    [[nodiscard]] bool Condition() const override;
    [[nodiscard]] const engine::Ref<ParticleController>& Vfx() const { return _vfx; }

private:
    void OnSecond() override {}

    std::shared_ptr<IDamagable> _damagable;
    engine::Ref<ParticleController> _vfx;
};

}  // namespace Vesk
