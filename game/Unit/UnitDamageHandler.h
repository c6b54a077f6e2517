#pragma once
// A unit's base damage slot: aims at the unit's position, reports each hit as a damage number
// and lowers the unit's health; no armour. It may outlive the unit's object (a bullet in flight
// holds it), so it reaches the unit's parts through Refs and does nothing once they are gone.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/UnitLinks.h"
#include "game/Unit/UnitProperties.h"

namespace Vesk {

class UnitDamageHandler final : public IDamagable {
public:
    using DamageFeedback = decltype(UnitLinks::ShowDamage);

    // OffsetDistance is copied from the properties now.
    UnitDamageHandler(engine::Ref<UnitProperties> properties,
                      engine::Ref<engine::Transform> transform, engine::Ref<IHealth> health,
                      DamageFeedback showDamage = {});

    [[nodiscard]] float OffsetDistance() const override { return _offsetDistance; }
    // Current over initial health, at most 1; 0 when the initial health is 0, the ratio is
    // negative or the unit is gone.
    [[nodiscard]] float HealthPercentage() const override;
    // The unit's position; from plays no part.
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3 from) const override;
    // Nothing at 0 %; otherwise the damage number, then the health's Reduce.
    void TakeDamage(float damage, const std::optional<std::string>& icon,
                    const std::optional<engine::ColourGradient>& color) override;

private:
    engine::Ref<UnitProperties> _properties;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<IHealth> _health;
    DamageFeedback _showDamage;
    float _offsetDistance = 0.0f;
};

}  // namespace Vesk
