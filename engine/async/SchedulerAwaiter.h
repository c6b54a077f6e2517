#pragma once
// The common part of the scheduler's waits (Delay, NextFrame, WaitUntil, WaitWhile): suspends
// the awaiting task on a Scheduler and resumes it when due. The task's own cancellation and an
// optional token both end the wait at once with OperationCanceled; so does a closing scheduler.

#include <concepts>
#include <coroutine>
#include <exception>

#include "engine/async/Cancellation.h"
#include "engine/async/Scheduler.h"
#include "engine/async/TaskPromise.h"
#include "engine/async/TaskState.h"

namespace engine::detail {

class SchedulerAwaiter : public Waiter, public ScheduledWait {
public:
    SchedulerAwaiter(SchedulerAwaiter&&) noexcept = default;
    SchedulerAwaiter& operator=(SchedulerAwaiter&&) = delete;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    template <std::derived_from<PromiseBase> P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        return Suspend(awaiting.promise().Core(), awaiting);
    }
    void await_resume();

    void Cancel() override;
    void Resume(std::exception_ptr error) override;

protected:
    using WaitId = Scheduler::WaitId;

    SchedulerAwaiter(Scheduler& scheduler, CancellationToken token)
        : _scheduler(&scheduler), _token(std::move(token)) {}
    ~SchedulerAwaiter() = default;

    // Registers this wait with the scheduler in its own queue.
    virtual WaitId Enqueue(Scheduler& scheduler) = 0;
    static WaitId AddDelay(Scheduler& scheduler, Clock clock, double seconds, ScheduledWait& wait) {
        return scheduler.AddDelay(clock, seconds, wait);
    }
    static WaitId AddFrameWait(Scheduler& scheduler, ScheduledWait& wait) {
        return scheduler.AddFrameWait(wait);
    }

private:
    bool Suspend(TaskCore& task, std::coroutine_handle<> awaiting);

    Scheduler* _scheduler;
    CancellationToken _token;
    CancellationRegistration _registration;
    TaskCore* _task = nullptr;
    std::coroutine_handle<> _awaiting;
    WaitId _id;
    std::exception_ptr _error;
};

}  // namespace engine::detail
