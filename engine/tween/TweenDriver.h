#pragma once
// What a single tween animates: it reads its start values when the tween first plays (after any
// delay) and writes the value for an eased progress, where progress 1 is exactly the end value.

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    virtual void CaptureStart() = 0;
    virtual void Apply(float progress) = 0;
};

}  // namespace engine
