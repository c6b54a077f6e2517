#pragma once
// A bar drawn by the fill of its line image (0..1) that moves toward a target. ChangeValue jumps
// to the target; ChangeSmoothValue lets the fill travel there each frame at a speed that falls
// linearly with the share of the change already done, from 0.5 of the bar per second at its start
// to 0.03 at its end (by the engine's smoothed scaled delta), stopping exactly on the target.
// Progress is measured from the previous target, so a bar still behind it moves at full speed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Vesk {

class ProgressBar final : public engine::Component {
public:
    static constexpr float kMaxSpeedFill = 0.5f;
    static constexpr float kMinSpeedFill = 0.03f;

    ProgressBar() = default;

    // Scene wiring: the filled image.
    void SetProgressLine(engine::Ref<engine::Image> progressLine) {
        _progressLine = std::move(progressLine);
    }

    // Queries.
    // The fill shown now; 0 without a line.
    [[nodiscard]] float Fill() const;
    [[nodiscard]] float Target() const { return _currentValue; }

    // Commands; values are kept within 0..1.
    void ChangeValue(float value);
    void ChangeSmoothValue(float value);

protected:
    void Update() override;

private:
    engine::Ref<engine::Image> _progressLine;
    float _maxSpeedFill = kMaxSpeedFill;
    float _minSpeedFill = kMinSpeedFill;
    float _currentValue = 0.0f;
    float _initialValue = 0.0f;
};

}  // namespace Vesk
