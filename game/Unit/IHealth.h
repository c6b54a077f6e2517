#pragma once
// Health of a unit or tower: current and initial values, whether it has died, and the events
// raised on a non-lethal hit, on a heal and on death.

#include "engine/core/Event.h"

namespace Vesk {

class IHealth {
public:
    virtual ~IHealth() = default;

    [[nodiscard]] virtual bool IsDie() const = 0;
    [[nodiscard]] virtual float CurrentHealth() const = 0;
    [[nodiscard]] virtual float InitialHealth() const = 0;

    // (damage) on a hit that leaves health above 0.
    [[nodiscard]] virtual engine::Event<float>& OnChangeHealth() = 0;
    // Raised on a heal; the second argument is the heal.
    [[nodiscard]] virtual engine::Event<float, float>& OnIncreaseHealth() = 0;
    [[nodiscard]] virtual engine::Event<>& Died() = 0;

    virtual void Restart() = 0;
    virtual void Reduce(float damage) = 0;
    virtual void Increase(float heal) = 0;
};

}  // namespace Vesk
