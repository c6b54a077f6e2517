/*
 * Feeds the runtime frames of one fixed length. RunFor turns seconds into a frame count, while
 * RunUntil polls its condition between single steps.
 */
#include "engine/testing/HeadlessApp.h"

#include <cmath>

namespace engine {

HeadlessApp::HeadlessApp(double frameDelta, std::uint64_t seed)
    : _frameDelta(frameDelta), _runtime(seed) {}

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _runtime.RunFrame(_frameDelta, _frameDelta);
    }
}

void HeadlessApp::RunFor(double seconds) {
    // Round so that, say, 1 s at 1/30 s per frame is exactly 30 frames.
    Step(static_cast<int>(std::llround(seconds / _frameDelta)));
}

// The condition is tested before the clock, so one that already holds returns true without a
// frame, even with a timeout of 0.
bool HeadlessApp::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double end = _runtime.GetTime().UnscaledTime() + timeoutSeconds;
    while (!condition()) {
        if (_runtime.GetTime().UnscaledTime() >= end) {
            return false;
        }
        Step();
    }
    return true;
}

}  // namespace engine
