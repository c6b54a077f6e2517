/*
 * Carries a task from running to finished and wakes whoever waits for it. While it runs, one
 * continuation slot holds the awaiting coroutine or observer, and one waiter pointer marks the
 * wait that a cancel request breaks off. Finish settles status and error, empties both and returns
 * the continuation, which its caller must start through Run or Transfer.
 */
#include "engine/async/TaskState.h"

#include <stdexcept>
#include <utility>

#include "engine/async/UnobservedExceptionHandler.h"

namespace engine::detail {

void Continuation::Run() {
    if (coroutine) {
        coroutine.resume();
    } else if (observer) {
        observer->OnFinished(tag);
    }
}

// An observer is called right here; the no-op coroutine then lets the resume that led here return.
std::coroutine_handle<> Continuation::Transfer() noexcept {
    if (coroutine) {
        return coroutine;
    }
    if (observer) {
        observer->OnFinished(tag);
    }
    return std::noop_coroutine();
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool TaskCore::HasContinuation() const {
    return _continuation.coroutine || _continuation.observer;
}

void TaskCore::RequestCancel() {
    if (IsFinished()) {
        return;
    }
    // Cancelling may finish this task and let its last owner go.
    const std::shared_ptr<TaskCore> keepAlive = shared_from_this();
    // Set before the wait is broken off, so code resumed by the cancel already sees the request.
    _cancelRequested = true;
    OnCancelRequested();
}

void TaskCore::OnCancelRequested() {
    if (_waiter != nullptr) {
        Waiter* waiter = _waiter;
        // Cleared first, because Cancel resumes the task, which may register its next waiter
        // before returning; clearing afterwards would erase that one.
        _waiter = nullptr;
        waiter->Cancel();
    }
}

void TaskCore::Link(const CancellationToken& token) {
    if (IsFinished() || !token.CanBeCanceled()) {
        return;
    }
    // Weak, since the core owns the registration: a strong pointer would let the callback keep its
    // own owner alive.
    std::weak_ptr<TaskCore> weak = weak_from_this();
    _links.push_back(token.Register([weak] {
        if (std::shared_ptr<TaskCore> core = weak.lock()) {
            core->RequestCancel();
        }
    }));
}

void TaskCore::ClearWaiter(const Waiter& waiter) {
    if (_waiter == &waiter) {
        _waiter = nullptr;
    }
}

void TaskCore::SetContinuation(std::coroutine_handle<> coroutine) {
    if (HasContinuation()) {
        throw std::logic_error("A task can be awaited only once at a time");
    }
    _continuation.coroutine = coroutine;
}

void TaskCore::SetObserver(std::shared_ptr<CompletionObserver> observer, std::size_t tag) {
    if (HasContinuation()) {
        throw std::logic_error("A task can be awaited only once at a time");
    }
    _continuation.observer = std::move(observer);
    _continuation.tag = tag;
}

// Detach and a fault can come in either order; whichever comes second makes the report.
void TaskCore::Detach() {
    if (_detached) {
        return;
    }
    _detached = true;
    if (_status == TaskStatus::Faulted) {
        ReportIfUnobserved();
    }
}

Continuation TaskCore::Finish(std::exception_ptr error) noexcept {
    if (!error) {
        _status = TaskStatus::Succeeded;
    } else {
        _status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }
    _error = std::move(error);
    _waiter = nullptr;
    _links.clear();
    if (_detached && _status == TaskStatus::Faulted) {
        ReportIfUnobserved();
    }
    return std::exchange(_continuation, {});
}

void TaskCore::ReportIfUnobserved() const noexcept {
    if (!_observed) {
        ReportUnobserved(_error);
    }
}

}  // namespace engine::detail
