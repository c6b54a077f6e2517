#pragma once
// Pulses a marker while enabled: its scale grows to the multiplier times its scale at creation
// over the given seconds and back, without end. Disabling restores the first scale.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Vesk {

class MarkAnimation : public engine::Component {
public:
    MarkAnimation() = default;
    MarkAnimation(float increaseMultiplier, float timeSpeed)
        : _increaseMultiplier(increaseMultiplier), _timeSpeed(timeSpeed) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopAndRestore();

    float _increaseMultiplier = 1.5f;
    float _timeSpeed = 0.35f;

    engine::Vec3 _firstScale = engine::Vec3::One();
    engine::Vec3 _increaseScale = engine::Vec3::One();
};

}  // namespace Vesk
