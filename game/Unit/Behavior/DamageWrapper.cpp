/*
 * Puts an effect's OnHit in front of a previous damage slot, which still answers for health and
 * body radius. An effect that wants the damage to land must pass it on with Forward.
 */
#include "game/Unit/Behavior/DamageWrapper.h"

#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk {

DamageWrapper::DamageWrapper(ComponentContainer container, SkillEffectLinks links,
                             std::shared_ptr<IDamagable> previous)
    : _container(std::move(container)), _links(std::move(links)), _previous(std::move(previous)) {}

float DamageWrapper::OffsetDistance() const {
    return _previous ? _previous->OffsetDistance() : 0.0f;
}

float DamageWrapper::HealthPercentage() const {
    return _previous ? _previous->HealthPercentage() : 0.0f;
}

// The position comes from the unit's own container, not from the previous slot.
engine::Vec3 DamageWrapper::GetPosition(engine::Vec3 /*from*/) const {
    return UnitEffects::UnitPosition(_container);
}

void DamageWrapper::TakeDamage(float damage, const std::optional<std::string>& icon,
                               const std::optional<engine::ColourGradient>& color) {
    // A missing previous slot reports zero health, so OnHit is not reached then either.
    if (HealthPercentage() > 0.0f) {
        OnHit(damage, icon, color);
    }
}

void DamageWrapper::Forward(float damage, const std::optional<std::string>& icon,
                            const std::optional<engine::ColourGradient>& color) const {
    if (_previous) {
        _previous->TakeDamage(damage, icon, color);
    }
}

}  // namespace Vesk
