#pragma once
// A first-in first-out queue of actions put off while the save records load (refunds of skills
// that no longer exist); its owner runs them once the loaded records have been saved back.

#include <cstddef>
#include <deque>
#include <functional>

namespace Vesk {

class DeferredActionManager {
public:
    using Action = std::function<void()>;

    [[nodiscard]] std::size_t Count() const { return _queue.size(); }

    // Throws std::invalid_argument "Action cannot be null" for an empty action.
    void Add(Action action);
    // Runs the actions queued at entry, oldest first; actions they queue wait for the next call.
    // An action's error reaches the caller; that action is gone and the rest stay queued.
    void InvokeAllAction();
    void Clear() { _queue.clear(); }

private:
    std::deque<Action> _queue;
};

}  // namespace Vesk
