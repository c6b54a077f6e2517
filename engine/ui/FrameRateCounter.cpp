#include "engine/ui/FrameRateCounter.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Rounding in a sum of frame deltas never stretches a sample by a frame.
constexpr double kTolerance = 1e-6;
}  // namespace

void FrameRateCounter::Start() {
    _sampleStart = GetRuntime().GetTime().RealtimeSinceStartup();
    if (Text* text = GetComponent<Text>()) {
        text->SetText("-- FPS");
    }
}

void FrameRateCounter::Update() {
    const double now = GetRuntime().GetTime().RealtimeSinceStartup();
    const double elapsed = now - _sampleStart;
    // The frame the sample starts in is not part of it.
    if (elapsed <= 0.0) {
        return;
    }
    ++_frames;
    if (elapsed + kTolerance < kSampleSeconds) {
        return;
    }
    if (Text* text = GetComponent<Text>()) {
        const auto rate = static_cast<long>(std::lround(static_cast<double>(_frames) / elapsed));
        text->SetText(std::to_string(rate) + " FPS");
    }
    _sampleStart = now;
    _frames = 0;
}

}  // namespace engine
