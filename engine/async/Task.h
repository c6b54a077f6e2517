#pragma once
// A routine's handle: Task<T> is the return type of a coroutine that starts at once and runs until
// its first wait, and of completion sources and combinators. co_await gives its value or rethrows
// its exception; awaiting a finished task continues in the same call. Dropping the handle does
// not stop the routine (it runs on and frees itself); say so with Forget(). Main thread only.

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskAwaiter.h"
#include "engine/async/TaskPromise.h"
#include "engine/async/TaskState.h"

namespace engine {

namespace detail {
struct TaskAccess;
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "a task holds its value");

public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty task: not awaitable, Cancel() does nothing.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    ~Task() { Release(); }
    Task(Task&& other) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _state = std::move(other._state);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    [[nodiscard]] bool Valid() const { return _state != nullptr; }
    // Running for an empty task.
    [[nodiscard]] TaskStatus Status() const {
        return _state ? _state->Status() : TaskStatus::Running;
    }
    // Finished in any way: succeeded, faulted or cancelled.
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Running; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The value of a finished task; rethrows its exception. Throws std::logic_error while running.
    decltype(auto) Result() const {
        if (!IsCompleted()) {
            throw std::logic_error(_state ? "Result of a task that has not finished"
                                          : "Result of an empty task");
        }
        _state->MarkObserved();
        if (_state->Error()) {
            std::rethrow_exception(_state->Error());
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(_state->Value());
        }
    }

    // Cancels what the task waits on now (it resumes with OperationCanceled), and every later wait.
    void Cancel() {
        if (_state) {
            _state->RequestCancel();
        }
    }
    // Cancels the task when the token is cancelled, e.g. a component's LifetimeToken().
    Task& WithCancellation(const CancellationToken& token) & {
        if (_state) {
            _state->Link(token);
        }
        return *this;
    }
    [[nodiscard]] Task WithCancellation(const CancellationToken& token) && {
        WithCancellation(token);
        return std::move(*this);
    }
    // Lets the routine run on unowned. OperationCanceled is swallowed; any other exception goes to
    // the unobserved-exception handler.
    void Forget() { Release(); }

    auto operator co_await() const& { return detail::TaskAwaiter<T, false>(Awaited()); }
    auto operator co_await() && { return detail::TaskAwaiter<T, true>(Awaited()); }

private:
    friend struct detail::TaskAccess;

    std::shared_ptr<detail::TaskState<T>> Awaited() const {
        if (!_state) {
            throw std::logic_error("Awaiting an empty task");
        }
        return _state;
    }
    void Release() {
        if (_state) {
            std::exchange(_state, nullptr)->Detach();
        }
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

// For combinators, which follow tasks through their states.
struct TaskAccess {
    template <class T>
    static std::shared_ptr<TaskState<T>> State(const Task<T>& task) {
        return task.Awaited();
    }
    // Takes the state without detaching: the taker observes the outcome.
    template <class T>
    static std::shared_ptr<TaskState<T>> Take(Task<T>&& task) {
        std::shared_ptr<TaskState<T>> state = task.Awaited();
        task._state.reset();
        return state;
    }
};

template <class T>
inline constexpr bool kIsTask = false;
template <class T>
inline constexpr bool kIsTask<Task<T>> = true;

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    auto state = std::make_shared<TaskState<T>>();
    _core = state;
    return Task<T>(std::move(state));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    auto state = std::make_shared<TaskState<void>>();
    _core = state;
    return Task<void>(std::move(state));
}

}  // namespace detail

template <class T>
concept TaskType = detail::kIsTask<std::remove_cvref_t<T>>;

}  // namespace engine
