#pragma once
// A task finished from outside a coroutine: by a callback, or by main-thread dispatcher work that
// a worker thread posted. Completing it resumes the awaiting routine within that call. Copies
// share one task; when the last copy goes away unfinished, the task is cancelled, so its awaiter
// never hangs. A moved-from source is empty: only assign to it or destroy it. Main thread only:
// hand copies to other threads only inside work posted back to the main thread.

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskState.h"

namespace engine {

namespace detail {

// A task state driven from outside: cancelling it ends it at once.
template <class T>
class SourceState : public TaskState<T> {
public:
    bool TryFinish(std::exception_ptr error) {
        if (this->IsFinished()) {
            return false;
        }
        this->Finish(std::move(error)).Run();
        return true;
    }

protected:
    void OnCancelRequested() override { TryFinish(std::make_exception_ptr(OperationCanceled())); }
};

}  // namespace detail

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : TaskCompletionSource(std::make_shared<detail::SourceState<T>>()) {}
    // Drives a given state (a subclass may add to what cancelling does).
    explicit TaskCompletionSource(std::shared_ptr<detail::SourceState<T>> state)
        : _owner(std::make_shared<Owner>(std::move(state))) {}

    [[nodiscard]] bool IsCompleted() const { return _owner->state->IsFinished(); }

    // The one task of this source; throws std::logic_error when asked twice.
    [[nodiscard]] Task<T> GetTask() {
        if (std::exchange(_owner->taskTaken, true)) {
            throw std::logic_error("TaskCompletionSource::GetTask called twice");
        }
        return Task<T>(_owner->state);
    }
    // Each returns false, changing nothing, when the task has already finished.
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (IsCompleted()) {
            return false;
        }
        _owner->state->SetValue(std::move(value));
        return _owner->state->TryFinish(nullptr);
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return _owner->state->TryFinish(nullptr); }
    // An OperationCanceled error cancels the task.
    bool TrySetException(std::exception_ptr error) {
        if (!error) {
            throw std::invalid_argument("TrySetException needs an exception");
        }
        return _owner->state->TryFinish(std::move(error));
    }
    bool TrySetCanceled() {
        return _owner->state->TryFinish(std::make_exception_ptr(OperationCanceled()));
    }

private:
    struct Owner {
        explicit Owner(std::shared_ptr<detail::SourceState<T>> driven) : state(std::move(driven)) {}
        ~Owner() { state->TryFinish(std::make_exception_ptr(OperationCanceled())); }
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

        std::shared_ptr<detail::SourceState<T>> state;
        bool taskTaken = false;
    };

    std::shared_ptr<Owner> _owner;
};

}  // namespace engine
