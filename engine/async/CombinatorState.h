#pragma once
// The shared part of WhenAll and WhenAny: a task state that follows child tasks, marks their
// outcomes observed, and cancels them all when it is cancelled itself.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskState.h"
#include "engine/async/ToTask.h"

namespace engine::detail {

template <class R>
class CombinatorState : public TaskState<R>, public CompletionObserver {
public:
    // Starts following; call once, on a state owned by a shared_ptr.
    void Follow(std::vector<std::shared_ptr<TaskCore>> children) {
        _children = std::move(children);
        const std::shared_ptr<CompletionObserver> self(this->shared_from_this(),
                                                       static_cast<CompletionObserver*>(this));
        std::vector<std::size_t> finished;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->IsFinished()) {
                finished.push_back(i);
            } else {
                _children[i]->SetObserver(self, i);
            }
        }
        for (std::size_t i : finished) {
            OnFinished(i);
        }
    }

    void OnFinished(std::size_t tag) noexcept final {
        _children[tag]->MarkObserved();
        OnChildFinished(tag);
    }

protected:
    [[nodiscard]] const std::vector<std::shared_ptr<TaskCore>>& Children() const {
        return _children;
    }
    virtual void OnChildFinished(std::size_t index) noexcept = 0;

    void OnCancelRequested() override {
        const std::vector<std::shared_ptr<TaskCore>> children = _children;
        for (const std::shared_ptr<TaskCore>& child : children) {
            child->RequestCancel();
        }
    }

private:
    std::vector<std::shared_ptr<TaskCore>> _children;
};

// A combinator's argument: a task it borrows (an lvalue, whose handle stays with the caller), a
// task it takes (an rvalue) or a scheduler wait, which it runs as a task.
template <class Arg>
concept CombinatorArgument = TaskType<Arg> || SchedulerWaitType<Arg>;

template <class Arg>
struct CombinatorValueOf {
    using Type = void;
};
template <TaskType Arg>
struct CombinatorValueOf<Arg> {
    using Type = typename std::remove_cvref_t<Arg>::ValueType;
};
template <class Arg>
using CombinatorValue = typename CombinatorValueOf<Arg>::Type;

template <class T>
struct Child {
    std::shared_ptr<TaskState<T>> state;
    bool borrowed = false;
};

template <CombinatorArgument Arg>
auto ChildOf(Arg&& argument) {
    using Value = CombinatorValue<Arg>;
    if constexpr (!TaskType<Arg>) {
        return Child<Value>{TaskAccess::Take(ToTask(std::forward<Arg>(argument))), false};
    } else if constexpr (std::is_lvalue_reference_v<Arg>) {
        return Child<Value>{TaskAccess::State(argument), true};
    } else {
        return Child<Value>{TaskAccess::Take(std::move(argument)), false};
    }
}

}  // namespace engine::detail
