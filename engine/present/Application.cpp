/*
 * Runs frames one after another: poll the presenter, advance the runtime, present, and in real
 * time wait for the next slot. A quit is remembered, so later steps return at once without polling
 * again. The target rate is read anew each frame, so a change takes effect without a restart.
 */
#include "engine/present/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/present/Presenter.h"

namespace engine {

Application::Clock Application::Clock::Steady() {
    using Seconds = std::chrono::duration<double>;
    return {
        [] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); },
        [](double time) {
            std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(time))));
        }};
}

Application::Application(Runtime& runtime, Presenter& presenter, Clock clock)
    : _runtime(runtime), _presenter(presenter), _clock(std::move(clock)) {}

double Application::FixedDelta() const {
    const int target = _runtime.GetTime().TargetFrameRate();
    return target > 0 ? 1.0 / target : kDefaultFixedDelta;
}

bool Application::Step() {
    if (_quitRequested || !_presenter.PollEvents(_runtime)) {
        _quitRequested = true;
        return false;
    }
    if (_presenter.RunsInRealTime()) {
        const double frameStart = _clock.now();
        // The first frame has no previous one to measure from: it takes one fixed step.
        const double real = _lastFrameStart ? frameStart - *_lastFrameStart : FixedDelta();
        _lastFrameStart = frameStart;
        // After a stall of 2 s the runtime gets a delta of 0.25 and, beside it, the full 2.0.
        _runtime.RunFrame(std::min(real, kLongestDelta), real);
        _presenter.Present(_runtime);
        Pace(frameStart);
    } else {
        const double delta = FixedDelta();
        _runtime.RunFrame(delta, delta);
        _presenter.Present(_runtime);
    }
    ++_framesRun;
    return true;
}

long Application::Run(std::optional<long> maxFrames) {
    long ran = 0;
    // The limit is tested first, so a maximum of 0 polls nothing.
    while ((!maxFrames || ran < *maxFrames) && Step()) {
        ++ran;
    }
    return ran;
}

void Application::Pace(double frameStart) {
    const int target = _runtime.GetTime().TargetFrameRate();
    if (target > 0) {
        // Measured from the frame's start, so work counts: at 50 frames per second, 12 ms of work
        // leaves 8 ms to wait.
        _clock.waitUntil(frameStart + 1.0 / target);
    }
}

}  // namespace engine
