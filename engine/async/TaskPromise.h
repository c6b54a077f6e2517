#pragma once
// The promise of a Task coroutine: it runs at once until its first wait, keeps its result in the
// shared TaskState and, at its end, frees its own frame and hands over to whoever awaits it.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>

#include "engine/async/TaskState.h"

namespace engine {

template <class T>
class Task;

namespace detail {

class PromiseBase {
public:
    [[nodiscard]] TaskCore& Core() { return *_core; }

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter{}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

protected:
    std::shared_ptr<TaskCore> _core;

private:
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <std::derived_from<PromiseBase> P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            PromiseBase& promise = frame.promise();
            const std::shared_ptr<TaskCore> core = std::move(promise._core);
            std::exception_ptr error = std::move(promise._error);
            // The frame goes first, so its parameters are released before anyone sees the end.
            frame.destroy();
            return core->Finish(std::move(error)).Transfer();
        }
        void await_resume() noexcept {}
    };

    std::exception_ptr _error;
};

template <class T>
class TaskPromise : public PromiseBase {
public:
    Task<T> get_return_object();
    void return_value(T value) { static_cast<TaskState<T>&>(*_core).SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    Task<void> get_return_object();
    void return_void() noexcept {}
};

}  // namespace detail
}  // namespace engine
