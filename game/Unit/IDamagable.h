#pragma once
// The face through which hits reach a unit or tower: its body radius, health share, where to aim
// and the hit itself. A unit's damage slot is one of these, wrapped by skills.

#include "engine/math/Vector.h"
#include "engine/render/ColourGradient.h"

#include <optional>
#include <string>

namespace Vesk {

class IDamagable {
public:
    virtual ~IDamagable() = default;

    // A body radius that attackers add to their reach.
    [[nodiscard]] virtual float OffsetDistance() const = 0;
    // In [0, 1].
    [[nodiscard]] virtual float HealthPercentage() const = 0;
    // The point to aim at or walk to, given the position of the one asking.
    [[nodiscard]] virtual engine::Vec3 GetPosition(engine::Vec3 from) const = 0;
    // icon (a sprite id) and color tint the damage number; either may be absent.
    virtual void TakeDamage(float damage, const std::optional<std::string>& icon,
                            const std::optional<engine::ColourGradient>& color) = 0;
};

}  // namespace Vesk
