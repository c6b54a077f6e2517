#pragma once
// Poison: hits its damage slot once per second with the poison's icon and colour, while the
// victim still has health and seconds are left. Its effect is attached to the unit.

#include "engine/render/ColourGradient.h"
#include "game/Buff/UnitEffectBuff.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vesk {

class PoisonBuff final : public UnitEffectBuff {
public:
    PoisonBuff(EBuff type, std::shared_ptr<IDamagable> damagable, std::int32_t duration,
               float damage, std::optional<std::string> icon,
               std::optional<engine::ColourGradient> color, engine::Ref<ParticleController> vfx);

private:
    void OnSecond() override;

    float _damage;
    std::optional<std::string> _icon;
    std::optional<engine::ColourGradient> _color;
};

}  // namespace Vesk
