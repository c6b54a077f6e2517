#pragma once
// Eases a value read through a getter and written through a setter toward a fixed end value; the
// start is read when the tween first plays.

#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <Tweenable T, class Getter, class Setter>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Getter getter, Setter setter, T endValue)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(std::move(endValue)) {}

    void CaptureStart() override { _start = _getter(); }
    void Apply(float progress) override {
        _setter(progress == 1.0f ? _end : Interpolate(_start, _end, progress));
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
};

}  // namespace engine
