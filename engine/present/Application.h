#pragma once
// The frame loop: the presenter's input, one runtime frame, then the presenter shows it. With a
// real-time presenter a frame advances by the wall time since the last one (its unscaled delta at
// most kLongestDelta) and frames are paced to the runtime's target frame rate; otherwise each
// frame advances by one over the target frame rate, or kDefaultFixedDelta when none is set.

#include <functional>
#include <optional>

namespace engine {

class Presenter;
class Runtime;

class Application {
public:
    static constexpr double kDefaultFixedDelta = 1.0 / 30.0;
    static constexpr double kLongestDelta = 0.25;

    // Seconds on a steady clock and a wait until such a time: the system's unless replaced.
    struct Clock {
        std::function<double()> now;
        std::function<void(double)> waitUntil;

        static Clock Steady();
    };

    // Both are borrowed and must outlive the application.
    Application(Runtime& runtime, Presenter& presenter, Clock clock = Clock::Steady());

    [[nodiscard]] long FramesRun() const { return _framesRun; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    // The step a frame of a fixed-step presenter advances by now.
    [[nodiscard]] double FixedDelta() const;

    // Runs one frame; false, running none, once the presenter has reported a quit.
    bool Step();
    // Runs frames until the presenter reports a quit or, when given, maxFrames more have run.
    // Returns how many ran.
    long Run(std::optional<long> maxFrames = std::nullopt);

private:
    // Waits out the rest of the frame's share of the target frame rate.
    void Pace(double frameStart);

    Runtime& _runtime;
    Presenter& _presenter;
    Clock _clock;
    std::optional<double> _lastFrameStart;
    long _framesRun = 0;
    bool _quitRequested = false;
};

}  // namespace engine
