#pragma once
// The shared state behind a Task: status, result or error, what runs when it finishes and what it
// waits on now. Shared by the Task handle and the producer (a coroutine frame, a completion source
// or a combinator). Main thread only.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"

namespace engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

namespace detail {

// The suspension a task is in right now; Cancel() resumes the task with OperationCanceled.
class Waiter {
public:
    virtual void Cancel() = 0;

protected:
    ~Waiter() = default;
};

// Told when a followed task has finished; the tag says which one.
class CompletionObserver {
public:
    virtual ~CompletionObserver() = default;
    virtual void OnFinished(std::size_t tag) noexcept = 0;
};

// What runs when a task finishes: an awaiting coroutine or an observer.
struct Continuation {
    std::coroutine_handle<> coroutine;
    std::shared_ptr<CompletionObserver> observer;
    std::size_t tag = 0;

    // Runs it from ordinary code.
    void Run();
    // Runs it from a final suspension: a coroutine is handed back for symmetric transfer.
    std::coroutine_handle<> Transfer() noexcept;
};

[[nodiscard]] bool IsCancellation(const std::exception_ptr& error);

class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    TaskCore() = default;
    virtual ~TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;

    [[nodiscard]] TaskStatus Status() const { return _status; }
    [[nodiscard]] bool IsFinished() const { return _status != TaskStatus::Running; }
    [[nodiscard]] bool IsCancelRequested() const { return _cancelRequested; }
    [[nodiscard]] const std::exception_ptr& Error() const { return _error; }
    [[nodiscard]] bool HasContinuation() const;

    // Sticky: the current wait is cancelled and every later wait fails at once.
    void RequestCancel();
    // Cancels this task when the token is cancelled (at once if it already is).
    void Link(const CancellationToken& token);
    void SetWaiter(Waiter& waiter) { _waiter = &waiter; }
    void ClearWaiter(const Waiter& waiter);
    // Only one party may wait for a task.
    void SetContinuation(std::coroutine_handle<> coroutine);
    void SetObserver(std::shared_ptr<CompletionObserver> observer, std::size_t tag);
    void MarkObserved() { _observed = true; }
    // The handle let go: a fault nobody observed is reported (now or when it happens).
    void Detach();
    // Ends the task: no error is success, OperationCanceled is cancellation, anything else a
    // fault. Returns what should run next; the caller runs it.
    [[nodiscard]] Continuation Finish(std::exception_ptr error) noexcept;

protected:
    // What a cancel request does while the task runs: by default it cancels the current wait.
    virtual void OnCancelRequested();

private:
    void ReportIfUnobserved() const noexcept;

    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    Continuation _continuation;
    Waiter* _waiter = nullptr;
    std::vector<CancellationRegistration> _links;
    bool _cancelRequested = false;
    bool _observed = false;
    bool _detached = false;
};

template <class T>
class TaskState : public TaskCore {
public:
    [[nodiscard]] T& Value() { return *_value; }
    void SetValue(T value) { _value.emplace(std::move(value)); }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskCore {};

}  // namespace detail
}  // namespace engine
