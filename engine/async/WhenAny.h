#pragma once
// Waits for the first of several tasks (or scheduler waits) to finish and gives its index; the
// others are cancelled first (their cleanup runs, their code after the wait does not). If the
// first one faulted or was cancelled, WhenAny ends the same way. Cancelling it cancels them all.
// To read the winner's value, pass tasks as lvalues: their handles stay with the caller.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/CombinatorState.h"
#include "engine/async/Task.h"

namespace engine {

namespace detail {

class WhenAnyState final : public CombinatorState<std::size_t> {
private:
    void OnChildFinished(std::size_t index) noexcept override {
        if (std::exchange(_decided, true)) {
            return;
        }
        const std::vector<std::shared_ptr<TaskCore>>& children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i != index) {
                children[i]->RequestCancel();
            }
        }
        const TaskCore& winner = *children[index];
        if (winner.Status() == TaskStatus::Succeeded) {
            SetValue(index);
        }
        Finish(winner.Error()).Run();
    }

    bool _decided = false;
};

Task<std::size_t> StartWhenAny(std::vector<std::shared_ptr<TaskCore>> children);

}  // namespace detail

template <detail::CombinatorArgument... Args>
requires(sizeof...(Args) > 0) Task<std::size_t> WhenAny(Args&&... tasks) {
    return detail::StartWhenAny({detail::ChildOf(std::forward<Args>(tasks)).state...});
}

// The tasks stay in the vector; read the winner's Result() there. Throws std::invalid_argument
// for an empty vector.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskCore>> children;
    children.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        children.push_back(detail::TaskAccess::State(task));
    }
    return detail::StartWhenAny(std::move(children));
}

template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>>&& tasks) {
    std::vector<std::shared_ptr<detail::TaskCore>> children;
    children.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        children.push_back(detail::TaskAccess::Take(std::move(task)));
    }
    return detail::StartWhenAny(std::move(children));
}

}  // namespace engine
