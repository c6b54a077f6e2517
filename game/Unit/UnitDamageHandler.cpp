/*
 * Turns a hit into a damage number and a loss of health, looking up the unit's parts through Refs
 * at each call. TakeDamage uses HealthPercentage as its gate, so a unit that is gone or at zero
 * health takes nothing.
 */
#include "game/Unit/UnitDamageHandler.h"

#include <algorithm>
#include <utility>

namespace Vesk {

UnitDamageHandler::UnitDamageHandler(engine::Ref<UnitProperties> properties,
                                     engine::Ref<engine::Transform> transform,
                                     engine::Ref<IHealth> health, DamageFeedback showDamage)
    : _properties(std::move(properties)),
      _transform(std::move(transform)),
      _health(std::move(health)),
      _showDamage(std::move(showDamage)) {
    if (_properties) {
        _offsetDistance = _properties->OffsetDistance();
    }
}

float UnitDamageHandler::HealthPercentage() const {
    const IHealth* health = _health.Get();
    if (health == nullptr || health->InitialHealth() == 0.0f) {
        return 0.0f;
    }
    const float ratio = health->CurrentHealth() / health->InitialHealth();
    // A killing hit can leave current health below zero, and a raised maximum can lift it above
    // the initial value: -5 of 100 gives 0, 120 of 100 gives 1.
    return ratio < 0.0f ? 0.0f : std::min(ratio, 1.0f);
}

engine::Vec3 UnitDamageHandler::GetPosition(engine::Vec3 from) const {
    (void)from;
    const engine::Transform* transform = _transform.Get();
    return transform != nullptr ? transform->Position() : engine::Vec3{};
}

void UnitDamageHandler::TakeDamage(float damage, const std::optional<std::string>& icon,
                                   const std::optional<engine::ColourGradient>& color) {
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    if (_showDamage) {
        _showDamage(damage, GetPosition({}), icon, color);
    }
    // The gate above returns for an empty Ref, so there is a health to call here.
    _health->Reduce(damage);
}

}  // namespace Vesk
