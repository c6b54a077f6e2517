#pragma once
// The screen the game is shown on, in pixels: its size and the safe area (the part not covered by
// notches or bars). The safe area's origin is the bottom-left corner, y up (unlike pointer
// positions, which are top-left, y down). The presenter sets them; tests set them by hand.

#include "engine/math/Vector.h"

namespace engine {

struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const ScreenRect&) const = default;
};

enum class SleepTimeout {
    // The display follows the device's own sleep setting.
    SystemSetting,
    // The display never dims while the game runs.
    NeverSleep,
};

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    // The safe area; the whole screen unless set.
    [[nodiscard]] ScreenRect SafeArea() const {
        return _safeAreaSet
                   ? _safeArea
                   : ScreenRect{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    }

    [[nodiscard]] SleepTimeout GetSleepTimeout() const { return _sleepTimeout; }

    void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    void SetSafeArea(ScreenRect area) {
        _safeArea = area;
        _safeAreaSet = true;
    }
    void ResetSafeArea() { _safeAreaSet = false; }
    void SetSleepTimeout(SleepTimeout timeout) { _sleepTimeout = timeout; }

private:
    int _width = kDefaultWidth;
    int _height = kDefaultHeight;
    ScreenRect _safeArea{};
    bool _safeAreaSet = false;
    SleepTimeout _sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
