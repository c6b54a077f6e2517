#pragma once
// Poison: hits its damage slot once per second with the poison's icon and colour, while the
// victim still has health and seconds are left. Its effect is attached to the unit.

#include "engine/core/Ref.h"
#include "engine/render/ColourGradient.h"
#include "game/Buff/TimedBuff.h"
#include "game/Unit/IDamagable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vesk {

class ParticleController;

class PoisonBuff final : public TimedBuff {
public:
    PoisonBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
               float damage, std::optional<std::string> icon,
               std::optional<engine::ColourGradient> color, engine::Ref<ParticleController> vfx);

    [[nodiscard]] bool Condition() const override;
    // The effect template shown on the unit while the poison lasts.
    [[nodiscard]] const engine::Ref<ParticleController>& Vfx() const { return _vfx; }

private:
    void OnSecond() override;

    std::shared_ptr<IDamagable> _damagable;
    float _damage;
    std::optional<std::string> _icon;
    std::optional<engine::ColourGradient> _color;
    engine::Ref<ParticleController> _vfx;
};

}  // namespace Vesk
