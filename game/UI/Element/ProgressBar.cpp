/*
 * Splits a change into a target, set by the two change methods, and a per-frame Update that
 * carries the image's fill toward it; the image itself holds the current progress.
 */
#include "game/UI/Element/ProgressBar.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Vesk {

float ProgressBar::Fill() const {
    const engine::Image* line = _progressLine.Get();
    return line != nullptr ? line->FillAmount() : 0.0f;
}

void ProgressBar::ChangeValue(float value) {
    ChangeSmoothValue(value);
    if (engine::Image* line = _progressLine.Get()) {
        line->SetFillAmount(_currentValue);
    }
}

void ProgressBar::ChangeSmoothValue(float value) {
    _initialValue = _currentValue;
    _currentValue = std::clamp(value, 0.0f, 1.0f);
}

void ProgressBar::Update() {
    engine::Image* line = _progressLine.Get();
    if (line == nullptr || line->FillAmount() == _currentValue) {
        return;
    }
    const float fill = line->FillAmount();
    const float change = _currentValue - _initialValue;
    const float done =
        change == 0.0f ? 0.0f : std::clamp((fill - _initialValue) / change, 0.0f, 1.0f);
    // Going from 0 to 1 with the fill at 0.5, done is 0.5 and the speed 0.265 per second. Setting
    // the same target twice makes the change 0, so done stays 0 and the rest is covered at full
    // speed.
    const float speed = _maxSpeedFill + done * (_minSpeedFill - _maxSpeedFill);
    const float step = speed * GetRuntime().GetTime().SmoothDeltaTime();
    const float distance = _currentValue - fill;
    line->SetFillAmount(std::abs(distance) <= step ? _currentValue
                                                   : fill + (distance > 0.0f ? step : -step));
}

}  // namespace Vesk
