#pragma once
// A unit's regeneration: once per second, while the unit lives and seconds are left, heals a
// share of the initial health it had when the buff was made (never above that maximum) and
// shows one pooled heal effect at the unit.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Buff/TimedBuff.h"
#include "game/Unit/IHealth.h"

#include <cstdint>

namespace Vesk {

class ParticleController;

class RecoveryBuff final : public TimedBuff {
public:
    // healPercent is a percentage of the health's initial value.
    RecoveryBuff(EBuff type, engine::Ref<IHealth> health, std::int32_t duration, float healPercent,
                 engine::Ref<ParticleController> vfx, engine::Ref<engine::Transform> transform);

    [[nodiscard]] bool Condition() const override;

private:
    void OnSecond() override;

    engine::Ref<IHealth> _health;
    float _heal = 0.0f;
    float _maxHealth = 0.0f;
    engine::Ref<ParticleController> _vfx;
    engine::Ref<engine::Transform> _unitTransform;
};

}  // namespace Vesk
