/*
 * Stands between attackers and a tower's health: it tells them where to aim and passes their
 * damage on to IHealth::Reduce. It checks its Refs on use because the tower may be gone by then.
 */
#include "game/Tower/TowerDamageHandler.h"

#include <algorithm>
#include <utility>

namespace Vesk {

TowerDamageHandler::TowerDamageHandler(engine::Ref<UnitProperties> properties,
                                       engine::Ref<engine::Transform> transform,
                                       engine::Ref<IHealth> health)
    : _properties(std::move(properties)),
      _transform(std::move(transform)),
      _health(std::move(health)) {
    if (const UnitProperties* props = _properties.Get()) {
        _offsetDistance = props->OffsetDistance();
    }
}

float TowerDamageHandler::HealthPercentage() const {
    const IHealth* health = _health.Get();
    if (health == nullptr || health->InitialHealth() == 0.0f) {
        return 0.0f;
    }
    // Health can fall below 0, so -20 of 100 gives 0 and not -0.2.
    return std::clamp(health->CurrentHealth() / health->InitialHealth(), 0.0f, 1.0f);
}

engine::Vec3 TowerDamageHandler::GetPosition(engine::Vec3 from) const {
    const engine::Transform* transform = _transform.Get();
    if (transform == nullptr) {
        return from;
    }
    const engine::Vec3 aim = transform->Position();
    // An attacker at x 3 and an aim point of (0, 1, 20) give (3, 1, 20).
    return {from.x, aim.y, aim.z};
}

void TowerDamageHandler::TakeDamage(float damage, const std::optional<std::string>& icon,
                                    const std::optional<engine::ColourGradient>& color) {
    (void)icon;
    (void)color;
    // A missing health also counts as 0, so the call below needs no null check of its own.
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    _health->Reduce(damage);
}

}  // namespace Vesk
