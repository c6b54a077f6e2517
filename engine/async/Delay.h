#pragma once
// Waits a duration on one of the frame clocks: due when Now(clock) >= start + duration, where the
// start is the moment the wait begins. The scaled clock stands still while timeScale is 0; the
// unscaled and real clocks ignore timeScale. A zero or negative duration ends on the next frame.

#include <chrono>

#include "engine/async/SchedulerAwaiter.h"

namespace engine {

class [[nodiscard]] DelayAwaitable final : public detail::SchedulerAwaiter {
public:
    DelayAwaitable(Scheduler& scheduler, double seconds, Clock clock, CancellationToken token)
        : SchedulerAwaiter(scheduler, std::move(token)), _seconds(seconds), _clock(clock) {}

private:
    WaitId Enqueue(Scheduler& scheduler) override {
        return AddDelay(scheduler, _clock, _seconds, *this);
    }

    double _seconds;
    Clock _clock;
};

inline DelayAwaitable Delay(Scheduler& scheduler, double seconds, Clock clock = Clock::Scaled,
                            CancellationToken token = {}) {
    return {scheduler, seconds, clock, std::move(token)};
}

inline DelayAwaitable Delay(Scheduler& scheduler, std::chrono::duration<double> duration,
                            Clock clock = Clock::Scaled, CancellationToken token = {}) {
    return {scheduler, duration.count(), clock, std::move(token)};
}

inline DelayAwaitable DelayMs(Scheduler& scheduler, double milliseconds,
                              Clock clock = Clock::Scaled, CancellationToken token = {}) {
    return {scheduler, milliseconds / 1000.0, clock, std::move(token)};
}

}  // namespace engine
