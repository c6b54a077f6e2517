#pragma once
// Runs a scheduler wait (Delay, NextFrame, WaitUntil, WaitWhile) as a task of its own, so it can
// be combined with WhenAll/WhenAny or kept as a handle. A task is passed through unchanged.

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/async/SchedulerAwaiter.h"
#include "engine/async/Task.h"

namespace engine {

template <class T>
concept SchedulerWaitType = std::derived_from<std::remove_cvref_t<T>, detail::SchedulerAwaiter>;

template <SchedulerWaitType Wait>
Task<> ToTask(Wait wait) {
    co_await wait;
}

template <class T>
Task<T> ToTask(Task<T>&& task) {
    return std::move(task);
}

}  // namespace engine
