#pragma once
// Spins its object while enabled: each frame the world Euler angles grow by the direction times
// the speed (degrees per second) times the frame time, scaled or unscaled. Enabling starts again
// from the angles the object had at creation.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Vesk {

class ElementRotator : public engine::Component {
public:
    ElementRotator() = default;
    ElementRotator(float speedRotate, engine::Vec3 rotateDirection, bool isUnscaled)
        : _speedRotate(speedRotate), _rotateDirection(rotateDirection), _isUnscaled(isUnscaled) {}

    [[nodiscard]] bool IsAnimating() const { return _isAnimating; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float _speedRotate = 0.0f;
    engine::Vec3 _rotateDirection{};
    bool _isUnscaled = false;

    engine::Vec3 _currentAngel{};
    engine::Vec3 _startAngel{};
    bool _isAnimating = false;
};

}  // namespace Vesk
