#pragma once
// The frame clocks. Scaled time advances by the unscaled delta times timeScale; unscaled time by
// the frame's delta; real time by the wall time between frames (headless: the fixed delta too).
// Fixed steps accumulate scaled time, at most kMaxFixedStepsPerFrame per frame. The smoothed delta
// is a running average of the scaled delta that starts at the first frame's delta, so a run of
// equal frames reads exactly that delta.

namespace engine {

enum class Clock { Scaled, Unscaled, Real };

class Time {
public:
    static constexpr int kMaxFixedStepsPerFrame = 4;
    // The share of each new frame's delta in the smoothed delta.
    static constexpr double kSmoothingWeight = 0.2;

    // Per-frame values. Inside FixedUpdate, DeltaTime() is the fixed step.
    [[nodiscard]] float DeltaTime() const {
        return static_cast<float>(_inFixedStep ? _fixedDeltaTime : _deltaTime);
    }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    [[nodiscard]] float SmoothDeltaTime() const { return static_cast<float>(_smoothDeltaTime); }
    [[nodiscard]] double TimeSinceStart() const { return _time; }
    [[nodiscard]] double UnscaledTime() const { return _unscaledTime; }
    [[nodiscard]] double RealtimeSinceStartup() const { return _realTime; }
    [[nodiscard]] double Now(Clock clock) const;
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    [[nodiscard]] float FixedDeltaTime() const { return static_cast<float>(_fixedDeltaTime); }
    [[nodiscard]] long FrameCount() const { return _frameCount; }
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }

    // Negative scales are treated as 0.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
    void SetFixedDeltaTime(float step);
    // -1 means as fast as the presenter allows.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Starts a frame; returns the number of fixed steps to run in it.
    int BeginFrame(double unscaledDelta, double realDelta);
    void SetInFixedStep(bool inFixedStep) { _inFixedStep = inFixedStep; }

private:
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _smoothDeltaTime = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realTime = 0.0;
    double _fixedDeltaTime = 0.02;
    double _fixedAccumulator = 0.0;
    float _timeScale = 1.0f;
    long _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

}  // namespace engine
