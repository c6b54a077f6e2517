#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

double Time::Now(Clock clock) const {
    switch (clock) {
        case Clock::Scaled:
            return _time;
        case Clock::Unscaled:
            return _unscaledTime;
        case Clock::Real:
            return _realTime;
    }
    return _time;
}

void Time::SetFixedDeltaTime(float step) {
    if (step > 0.0f) {
        _fixedDeltaTime = step;
    }
}

int Time::BeginFrame(double unscaledDelta, double realDelta) {
    ++_frameCount;
    _unscaledDeltaTime = std::max(0.0, unscaledDelta);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _smoothDeltaTime = _frameCount == 1
                           ? _deltaTime
                           : _smoothDeltaTime + (_deltaTime - _smoothDeltaTime) * kSmoothingWeight;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    _realTime += std::max(0.0, realDelta);

    _fixedAccumulator += _deltaTime;
    int steps = 0;
    // The tolerance absorbs rounding, so 0.1 s of frames holds exactly two 0.05 s steps.
    constexpr double kTolerance = 1e-6;
    while (_fixedAccumulator + kTolerance >= _fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= _fixedDeltaTime;
        ++steps;
    }
    // A long frame does not pile up steps for later frames.
    _fixedAccumulator = std::clamp(_fixedAccumulator, 0.0, _fixedDeltaTime);
    return steps;
}

}  // namespace engine
