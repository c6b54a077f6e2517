#pragma once
// A tower's regeneration: once per second, while the tower stands and seconds are left, heals a
// fixed value, never above the initial health it had when the buff was made. Shows no effect.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Buff/TimedBuff.h"
#include "game/Unit/IHealth.h"

#include <cstdint>

namespace Vesk {

class ParticleController;

class RecoveryTowerBuff final : public TimedBuff {
public:
    // The effect and transform are accepted like the unit's regeneration takes them, but a
    // tower shows no heal effect.
    RecoveryTowerBuff(EBuff type, engine::Ref<IHealth> health, std::int32_t duration, float value,
                      engine::Ref<ParticleController> vfx,
                      engine::Ref<engine::Transform> transform);

    [[nodiscard]] bool Condition() const override;

private:
    void OnSecond() override;

    engine::Ref<IHealth> _health;
    float _valueHeal;
    float _maxHealth = 0.0f;
};

}  // namespace Vesk
