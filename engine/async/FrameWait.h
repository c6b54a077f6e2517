#pragma once
// Waits counted in frames: NextFrame resumes in the next frame's task phase; WaitUntil/WaitWhile
// check their predicate once per frame in the task phase, first in the frame after the wait
// began. A predicate that throws fails the wait with its exception.

#include <functional>

#include "engine/async/SchedulerAwaiter.h"

namespace engine {

class [[nodiscard]] FrameWaitAwaitable final : public detail::SchedulerAwaiter {
public:
    // An empty condition ends the wait at its first check.
    FrameWaitAwaitable(Scheduler& scheduler, std::function<bool()> condition,
                       CancellationToken token)
        : SchedulerAwaiter(scheduler, std::move(token)), _condition(std::move(condition)) {}

private:
    WaitId Enqueue(Scheduler& scheduler) override { return AddFrameWait(scheduler, *this); }
    bool IsDue() override { return !_condition || _condition(); }

    std::function<bool()> _condition;
};

FrameWaitAwaitable NextFrame(Scheduler& scheduler, CancellationToken token = {});
// Throws std::invalid_argument for an empty predicate.
FrameWaitAwaitable WaitUntil(Scheduler& scheduler, std::function<bool()> predicate,
                             CancellationToken token = {});
FrameWaitAwaitable WaitWhile(Scheduler& scheduler, std::function<bool()> predicate,
                             CancellationToken token = {});

}  // namespace engine
