#pragma once
// The buff kinds that act on a unit's damage slot and attach an effect to it: they last while the
// victim still has health and seconds are left.

#include "engine/core/Ref.h"
#include "game/Buff/TimedBuff.h"
#include "game/Unit/IDamagable.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Vesk {

class ParticleController;

class UnitEffectBuff : public TimedBuff {
public:
    [[nodiscard]] bool Condition() const final {
        return _damagable && _damagable->HealthPercentage() > 0.0f && SecondsLeft() > 0;
    }
    // The effect template shown on the unit while the buff lasts.
    [[nodiscard]] const engine::Ref<ParticleController>& Vfx() const { return _vfx; }

protected:
    UnitEffectBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
                   engine::Ref<ParticleController> vfx)
        : TimedBuff(type, duration), _damagable(std::move(damagable)), _vfx(std::move(vfx)) {}

    [[nodiscard]] IDamagable* Damagable() const { return _damagable.get(); }

private:
    std::shared_ptr<IDamagable> _damagable;
    engine::Ref<ParticleController> _vfx;
};

}  // namespace Vesk
