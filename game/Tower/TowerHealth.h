#pragma once
// A tower's health for one battle: full at each Restart, lowered by hits (no lower bound) and
// raised by heals up to InitialHealth. The killing hit raises Died once, not OnChangeHealth; a
// tower that has fallen is not healed until its next Restart.

#include "engine/core/Event.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/UnitProperties.h"

namespace Vesk {

class TowerHealth final : public IHealth {
public:
    // The properties belong to the same tower and outlive this health.
    explicit TowerHealth(const UnitProperties& properties);

    [[nodiscard]] bool IsDie() const override { return _isDie; }
    [[nodiscard]] float CurrentHealth() const override { return _currentHealth; }
    // The maximum the health is restored to: the properties' MaxHealth at the last Restart.
    [[nodiscard]] float InitialHealth() const override { return _initialHealth; }
    [[nodiscard]] engine::Event<float>& OnChangeHealth() override { return _onChangeHealth; }
    // (new current health, heal).
    [[nodiscard]] engine::Event<float, float>& OnIncreaseHealth() override {
        return _onIncreaseHealth;
    }
    [[nodiscard]] engine::Event<>& Died() override { return _died; }

    // Alive at full health of the properties' current MaxHealth.
    void Restart() override;
    // Nothing once dead.
    void Reduce(float damage) override;
    // Nothing once dead.
    void Increase(float heal) override;

private:
    const UnitProperties& _properties;
    bool _isDie = false;
    float _currentHealth = 0.0f;
    float _initialHealth = 0.0f;
    engine::Event<float> _onChangeHealth;
    engine::Event<float, float> _onIncreaseHealth;
    engine::Event<> _died;
};

}  // namespace Vesk
