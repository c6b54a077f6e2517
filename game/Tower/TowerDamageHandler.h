#pragma once
// A tower's damage face: attackers aim at the point of its face in line with their own x, and
// stop OffsetDistance short of it. Towers show no damage numbers. It may outlive the tower's
// object (a bullet in flight holds it), so it reaches the tower's parts through Refs.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/UnitProperties.h"

namespace Vesk {

class TowerDamageHandler final : public IDamagable {
public:
    // transform: the aim point. OffsetDistance is copied from the properties now.
    TowerDamageHandler(engine::Ref<UnitProperties> properties,
                       engine::Ref<engine::Transform> transform, engine::Ref<IHealth> health);

    [[nodiscard]] float OffsetDistance() const override { return _offsetDistance; }
    // Current over initial health clamped into [0, 1]; 0 when the initial health is 0 or the
    // tower is gone.
    [[nodiscard]] float HealthPercentage() const override;
    // (from.x, the aim point's y, the aim point's z); from itself when the aim point is gone.
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3 from) const override;
    // Nothing at 0 %; otherwise the health's Reduce. icon and color play no part.
    void TakeDamage(float damage, const std::optional<std::string>& icon,
                    const std::optional<engine::ColourGradient>& color) override;

private:
    engine::Ref<UnitProperties> _properties;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<IHealth> _health;
    float _offsetDistance = 0.0f;
};

}  // namespace Vesk
