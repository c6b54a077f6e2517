#pragma once
// Shows the frame rate in the Text on its object as "<n> FPS": the frames counted over each
// kSampleSeconds of real time, rounded to a whole number. Shows "-- FPS" until the first sample.

#include "engine/core/Component.h"

namespace engine {

class FrameRateCounter final : public Component {
public:
    static constexpr double kSampleSeconds = 0.5;

protected:
    void Start() override;
    void Update() override;

private:
    double _sampleStart = 0.0;
    int _frames = 0;
};

}  // namespace engine
