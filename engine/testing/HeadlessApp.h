#pragma once
// Drives a Runtime without a display: every frame advances the clocks by the same fixed delta, so
// a run with a given seed repeats exactly.

#include <cstdint>
#include <functional>

#include "engine/core/Runtime.h"

namespace engine {

class HeadlessApp {
public:
    static constexpr double kDefaultDelta = 1.0 / 30.0;

    explicit HeadlessApp(double frameDelta = kDefaultDelta, std::uint64_t seed = 0x5EEDu);

    [[nodiscard]] Runtime& GetRuntime() { return _runtime; }
    [[nodiscard]] Time& GetTime() { return _runtime.GetTime(); }
    [[nodiscard]] double FrameDelta() const { return _frameDelta; }
    void SetFrameDelta(double delta) { _frameDelta = delta; }

    void Step(int frames = 1);
    // Steps until the given seconds of unscaled time have passed.
    void RunFor(double seconds);
    // Steps until the condition holds (checked after each frame) or the unscaled timeout passes;
    // true when the condition was met.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);

private:
    double _frameDelta;
    Runtime _runtime;
};

}  // namespace engine
