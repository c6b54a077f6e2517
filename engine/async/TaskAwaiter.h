#pragma once
// Awaits a task from inside another: continues in the same call when it has already finished,
// otherwise resumes when it does. Cancelling the awaiting task cancels the awaited one.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/TaskPromise.h"
#include "engine/async/TaskState.h"

namespace engine::detail {

// The outcome of a finished task, marked as observed: its value (moved or copied) or its error.
template <class T, bool MoveValue>
T TakeOutcome(TaskState<T>& state) {
    state.MarkObserved();
    if (state.Error()) {
        std::rethrow_exception(state.Error());
    }
    if constexpr (!std::is_void_v<T>) {
        if constexpr (MoveValue) {
            return std::move(state.Value());
        } else {
            return state.Value();
        }
    }
}

template <class T, bool MoveValue>
class TaskAwaiter final : public Waiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> awaited) : _awaited(std::move(awaited)) {}

    [[nodiscard]] bool await_ready() const noexcept { return _awaited->IsFinished(); }

    template <std::derived_from<PromiseBase> P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        TaskCore& parent = awaiting.promise().Core();
        if (parent.IsCancelRequested()) {
            _awaited->RequestCancel();
            if (_awaited->IsFinished()) {
                return false;
            }
        }
        _awaited->SetContinuation(awaiting);
        parent.SetWaiter(*this);
        _parent = &parent;
        return true;
    }

    T await_resume() {
        if (_parent != nullptr) {
            _parent->ClearWaiter(*this);
        }
        return TakeOutcome<T, MoveValue>(*_awaited);
    }

    void Cancel() override { _awaited->RequestCancel(); }

private:
    std::shared_ptr<TaskState<T>> _awaited;
    TaskCore* _parent = nullptr;
};

}  // namespace engine::detail
