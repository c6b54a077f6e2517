#pragma once
// The run-wide relay between the battle and the heads-up display: units report every damage
// number through it and towers report the enemy side's deaths; the display listens.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/ColourGradient.h"
#include "game/Core/Singleton.h"

namespace Vesk {

class Unit;

class FlyingText final : public Singleton<FlyingText> {
public:
    // (damage, icon sprite id, tint, world position); icon and tint may be absent.
    using DamageEvent = engine::Event<float, const std::optional<std::string>&,
                                      const std::optional<engine::ColourGradient>&, engine::Vec3>;

    FlyingText() = default;

    [[nodiscard]] DamageEvent& OnDamageEvent() { return _onDamageEvent; }
    [[nodiscard]] engine::Event<Unit&>& OnDieUnit() { return _onDieUnit; }

    // A hit a living unit took.
    void TextFeedback(float damage, engine::Vec3 position, const std::optional<std::string>& icon,
                      const std::optional<engine::ColourGradient>& color);
    // An enemy unit died.
    void DieFeedback(Unit& unit);

private:
    DamageEvent _onDamageEvent;
    engine::Event<Unit&> _onDieUnit;
};

}  // namespace Vesk
