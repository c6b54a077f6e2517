#pragma once
// One pooled arrow of an arrow rain: flies along a quadratic curve from where it starts, over a
// randomly offset control point, to its target's current position, facing the target, and goes
// back to the pool on arrival. The flight takes _timeSpeedMove seconds of scaled time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Vesk {

class ArrowRainMove : public engine::Component {
public:
    ArrowRainMove() = default;
    explicit ArrowRainMove(float timeSpeedMove) : _timeSpeedMove(timeSpeedMove) {}
    // A clone starts without a target or a flight.
    ArrowRainMove(const ArrowRainMove& other)
        : Component(other), _timeSpeedMove(other._timeSpeedMove) {}

    // The point of the flight curve at t in [0, 1].
    [[nodiscard]] static engine::Vec3 Bezier(engine::Vec3 first, engine::Vec3 control,
                                             engine::Vec3 target, float t);

    // Sets the target and starts the flight from the arrow's position.
    void Setup(engine::Ref<engine::Transform> target);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fly();

    float _timeSpeedMove = 1.0f;

    engine::Ref<engine::Transform> _target;
    engine::Tween _move;
};

}  // namespace Vesk
