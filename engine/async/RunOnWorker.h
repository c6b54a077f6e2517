#pragma once
// Runs a function on a worker thread and continues on the main thread: the task finishes with
// the function's value (or exception) when the dispatcher drains after the function returned.
// The function may take a std::stop_token, which is asked to stop when the task is cancelled
// (the task ends at once) or the dispatcher is destroyed (the thread is joined then).

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

namespace detail {

// A completion source that also asks its worker to stop when cancelled.
template <class T>
class WorkerState final : public SourceState<T> {
public:
    void SetStopSource(std::stop_source stop) { _stop = std::move(stop); }

private:
    void OnCancelRequested() override {
        _stop.request_stop();
        SourceState<T>::OnCancelRequested();
    }

    std::stop_source _stop{std::nostopstate};
};

// The function's outcome, written on the worker and read on the main thread after the post.
template <class T>
struct WorkerOutcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
};

template <class F>
decltype(auto) InvokeWork(F& work, const std::stop_token& stop) {
    if constexpr (std::is_invocable_v<F&, std::stop_token>) {
        return std::invoke(work, stop);
    } else {
        return std::invoke(work);
    }
}

template <class F>
using WorkResult = std::decay_t<decltype(InvokeWork(std::declval<F&>(), std::stop_token{}))>;

}  // namespace detail

template <class F>
requires std::is_invocable_v<F&> || std::is_invocable_v<F&, std::stop_token>
    Task<detail::WorkResult<F>> RunOnWorker(MainThreadDispatcher& dispatcher, F work) {
    using T = detail::WorkResult<F>;
    auto state = std::make_shared<detail::WorkerState<T>>();
    TaskCompletionSource<T> source(state);
    Task<T> task = source.GetTask();
    auto outcome = std::make_shared<detail::WorkerOutcome<T>>();
    std::stop_source stop =
        dispatcher.StartWorker([work = std::move(work), source = std::move(source), outcome,
                                &dispatcher](std::stop_token token) mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    detail::InvokeWork(work, token);
                } else {
                    outcome->value.emplace(detail::InvokeWork(work, token));
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
            // The source moves on with the post, so it is released on the main thread.
            dispatcher.Post([source = std::move(source), outcome]() mutable {
                if (outcome->error) {
                    source.TrySetException(outcome->error);
                } else if constexpr (std::is_void_v<T>) {
                    source.TrySetResult();
                } else {
                    source.TrySetResult(std::move(*outcome->value));
                }
            });
        });
    state->SetStopSource(std::move(stop));
    return task;
}

}  // namespace engine
