/*
 * Connects a suspended coroutine to its scheduler slot, its task and an optional token, so that
 * whichever ends the wait first resumes it once.
 */
#include "engine/async/SchedulerAwaiter.h"

namespace engine::detail {

bool SchedulerAwaiter::Suspend(TaskCore& task, std::coroutine_handle<> awaiting) {
    if (task.IsCancelRequested() || _token.IsCancellationRequested() || _scheduler->IsClosed()) {
        // Returning false continues the coroutine at once, and await_resume then throws this
        // error.
        _error = std::make_exception_ptr(OperationCanceled());
        return false;
    }
    _task = &task;
    _awaiting = awaiting;
    _id = Enqueue(*_scheduler);
    task.SetWaiter(*this);
    if (_token.CanBeCanceled()) {
        _registration = _token.Register([this] { Cancel(); });
    }
    return true;
}

void SchedulerAwaiter::await_resume() {
    _registration.Reset();
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void SchedulerAwaiter::Cancel() {
    // Frees the slot before resuming; otherwise the scheduler would still hold this awaiter and
    // could resume it again.
    _scheduler->Remove(_id);
    Resume(std::make_exception_ptr(OperationCanceled()));
}

void SchedulerAwaiter::Resume(std::exception_ptr error) {
    _error = std::move(error);
    // Cleared before resuming, because the routine may register its next waiter while it runs.
    _task->ClearWaiter(*this);
    // Resuming may end the routine and free this awaiter with its frame: nothing after it.
    _awaiting.resume();
}

}  // namespace engine::detail
