#pragma once
// A slow UI drift: while enabled, the element's anchored position runs linearly from where it
// was at creation to _targetPosition over _duration seconds, then jumps back and runs again,
// without end.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vesk {

class Parallax : public engine::Component {
public:
    Parallax() = default;
    Parallax(engine::Vec2 targetPosition, float duration)
        : _targetPosition(targetPosition), _duration(duration) {}
    // A clone finds its own element and starts still.
    Parallax(const Parallax& other)
        : Component(other), _targetPosition(other._targetPosition), _duration(other._duration) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec2 _targetPosition{};
    float _duration = 1.0f;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vec2 _startPosition{};
    engine::Tween _tween;
};

}  // namespace Vesk
