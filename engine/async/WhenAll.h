/*
 * Turns the arguments into a list of task cores and lets a WhenAllState count their finishes down
 * to zero. Only then does Outcome go through the children, picking an error or calling the collect
 * function that builds the result. Each overload supplies its own collect function, which knows
 * the value types, while the state sees only untyped cores. The list keeps argument order, so
 * positions match whatever order the children finish in.
 */
#pragma once
// Waits for every task (or scheduler wait) to finish. The result holds their values in argument
// order; with only void tasks it is a Task<>, otherwise a tuple with std::monostate for the void
// ones. Once all have finished, the first faulted one's exception is rethrown, else
// OperationCanceled if any was cancelled. Cancelling it cancels every task it waits for.
// Tasks passed as lvalues stay with the caller (their values are copied); rvalues are taken.

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/CombinatorState.h"
#include "engine/async/Task.h"

namespace engine {

namespace detail {

// R is the combined result type; Collect builds it from the finished children.
template <class R, class Collect>
class WhenAllState final : public CombinatorState<R> {
public:
    explicit WhenAllState(Collect collect) : _collect(std::move(collect)) {}

    void Start(std::vector<std::shared_ptr<TaskCore>> children) {
        // Set before following, since OnChildFinished counts down from it: three children take it
        // through 2 and 1 to 0, and that last step ends the task.
        _remaining = children.size();
        // Without children no finish would ever arrive, so the task ends here. Start runs before
        // the task is returned, so nobody awaits it yet and the continuation can be dropped.
        if (children.empty()) {
            (void)this->Finish(Outcome());
        } else {
            this->Follow(std::move(children));
        }
    }

private:
    void OnChildFinished(std::size_t) noexcept override {
        if (--_remaining == 0) {
            this->Finish(Outcome()).Run();
        }
    }

    // Walks in argument order, not finish order. A fault returns at once, while a cancellation is
    // only remembered: for canceled, faulted, faulted, the second child's error wins. Collect runs
    // last, when every child has succeeded and has its value.
    std::exception_ptr Outcome() noexcept {
        const TaskCore* canceled = nullptr;
        for (const std::shared_ptr<TaskCore>& child : this->Children()) {
            if (child->Status() == TaskStatus::Faulted) {
                return child->Error();
            }
            if (child->Status() == TaskStatus::Canceled && canceled == nullptr) {
                canceled = child.get();
            }
        }
        if (canceled != nullptr) {
            return canceled->Error();
        }
        // Copying or moving values can throw; that error becomes the combined task's own, since
        // nothing may leave this noexcept method.
        try {
            if constexpr (std::is_void_v<R>) {
                _collect(this->Children());
            } else {
                this->SetValue(_collect(this->Children()));
            }
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    std::size_t _remaining = 0;
    Collect _collect;
};

template <class R, class Collect>
Task<R> StartWhenAll(std::vector<std::shared_ptr<TaskCore>> children, Collect collect) {
    auto state = std::make_shared<WhenAllState<R, Collect>>(std::move(collect));
    Task<R> task(state);
    state->Start(std::move(children));
    return task;
}

// A borrowed child's handle is still with the caller, who may read the value later, so it is
// copied; a taken child's value is moved out.
template <class T>
T ValueOf(const std::shared_ptr<TaskCore>& child, bool borrowed) {
    T& value = static_cast<TaskState<T>&>(*child).Value();
    if (borrowed) {
        return value;
    }
    return std::move(value);
}

template <class V>
using TupleSlot = std::conditional_t<std::is_void_v<V>, std::monostate, V>;

}  // namespace detail

template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(
    std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<detail::TaskCore>> children;
    children.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        children.push_back(detail::TaskAccess::Take(std::move(task)));
    }
    if constexpr (std::is_void_v<T>) {
        return detail::StartWhenAll<void>(std::move(children), [](const auto&) {});
    } else {
        return detail::StartWhenAll<std::vector<T>>(std::move(children), [](const auto& all) {
            std::vector<T> values;
            values.reserve(all.size());
            for (const std::shared_ptr<detail::TaskCore>& child : all) {
                // Every task was taken from the vector above, so its value may be moved.
                values.push_back(detail::ValueOf<T>(child, false));
            }
            return values;
        });
    }
}

template <detail::CombinatorArgument... Args>
requires(sizeof...(Args) > 0) auto WhenAll(Args&&... tasks) {
    // Braces start the arguments left to right.
    std::tuple<decltype(detail::ChildOf(std::forward<Args>(tasks)))...> children{
        detail::ChildOf(std::forward<Args>(tasks))...};
    std::vector<std::shared_ptr<detail::TaskCore>> cores;
    std::apply([&cores](const auto&... child) { (cores.push_back(child.state), ...); }, children);
    std::array<bool, sizeof...(Args)> borrowed{};
    std::apply(
        [&borrowed](const auto&... child) {
            std::size_t i = 0;
            ((borrowed[i++] = child.borrowed), ...);
        },
        children);
    if constexpr ((std::is_void_v<detail::CombinatorValue<Args>> && ...)) {
        return detail::StartWhenAll<void>(std::move(cores), [](const auto&) {});
    } else {
        using Result = std::tuple<detail::TupleSlot<detail::CombinatorValue<Args>>...>;
        // The flags are captured by value because collect can run long after this function has
        // returned.
        return detail::StartWhenAll<Result>(std::move(cores), [borrowed](const auto& all) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return Result{[&] {
                    using V = detail::CombinatorValue<std::tuple_element_t<I, std::tuple<Args...>>>;
                    if constexpr (std::is_void_v<V>) {
                        return std::monostate{};
                    } else {
                        return detail::ValueOf<V>(all[I], borrowed[I]);
                    }
                }()...};
            }
            (std::index_sequence_for<Args...>{});
        });
    }
}

}  // namespace engine
