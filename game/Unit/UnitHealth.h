#pragma once
// A unit's health for one life: full at each Restart, lowered by hits (no lower bound) and
// raised by heals up to the properties' MaxHealth. The killing hit raises Died, not
// OnChangeHealth.

#include "engine/core/Event.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/UnitProperties.h"

namespace Vesk {

class UnitHealth final : public IHealth {
public:
    // The properties belong to the same unit and outlive this health.
    explicit UnitHealth(const UnitProperties& properties);

    [[nodiscard]] bool IsDie() const override { return _isDie; }
    [[nodiscard]] float CurrentHealth() const override { return _currentHealth; }
    [[nodiscard]] float InitialHealth() const override { return _initialHealth; }
    [[nodiscard]] engine::Event<float>& OnChangeHealth() override { return _onChangeHealth; }
    [[nodiscard]] engine::Event<float, float>& OnIncreaseHealth() override {
        return _onIncreaseHealth;
    }
    [[nodiscard]] engine::Event<>& Died() override { return _died; }

    void Restart() override;
    // Nothing once dead.
    void Reduce(float damage) override;
    // Nothing at exactly full health; does not look at IsDie.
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
