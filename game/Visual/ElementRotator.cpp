/*
 * Adds up Euler angles in a field of its own and writes them to the transform each frame, because
 * angles read back from a rotation may come out in another equivalent form.
 */
#include "game/Visual/ElementRotator.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Vesk {

void ElementRotator::Awake() {
    _startAngel = GetTransform().Rotation().EulerAngles();
}

void ElementRotator::OnEnable() {
    _currentAngel = _startAngel;
    GetTransform().SetRotation(engine::Quat::Euler(_currentAngel));
    _isAnimating = true;
}

void ElementRotator::Update() {
    if (!_isAnimating) {
        return;
    }
    const engine::Time& time = GetRuntime().GetTime();
    const float deltaTime = _isUnscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
    // At speed 90 around (0, 1, 0), a frame of 0.02 s adds 1.8 degrees.
    _currentAngel = _currentAngel + _rotateDirection * (_speedRotate * deltaTime);
    GetTransform().SetRotation(engine::Quat::Euler(_currentAngel));
}

void ElementRotator::OnDisable() {
    _isAnimating = false;
}

}  // namespace Vesk
