#pragma once
// Pulls the rigid body on its object with a constant force of `_gravity` along `_direction`
// (defaults: 9.8 straight down), added at every physics step, for bodies with their gravity off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

namespace Vesk::Utility {

class RigidbodyGravity : public engine::Component {
public:
    RigidbodyGravity() = default;

protected:
    void Awake() override;
    void FixedUpdate() override;

public:
    // Queries.
    [[nodiscard]] float Gravity() const { return _gravity; }
    [[nodiscard]] engine::Vec3 Direction() const { return _direction; }
    // The force added each step: the unit direction times the gravity, or zero when the
    // direction is at most 0.00001 long.
    [[nodiscard]] engine::Vec3 CachedValue() const { return _cachedValue; }

    // Commands, for scene builders; each refreshes the cached force.
    void SetGravity(float gravity);
    void SetDirection(engine::Vec3 direction);

private:
    void CacheValue();

    float _gravity = -9.8f;
    engine::Vec3 _direction = engine::Vec3::Up();
    engine::Vec3 _cachedValue{};
    engine::Ref<engine::Rigidbody> _rb;
};

}  // namespace Vesk::Utility
