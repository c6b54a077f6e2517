/*
 * Holds callbacks for a later run and rejects empty ones when they are added.
 */
#include "game/Saves/DeferredActionManager.h"

#include <stdexcept>
#include <utility>

namespace Vesk {

void DeferredActionManager::Add(Action action) {
    if (!action) {
        throw std::invalid_argument("Action cannot be null");
    }
    _queue.push_back(std::move(action));
}

void DeferredActionManager::InvokeAllAction() {
    for (std::size_t remaining = _queue.size(); remaining > 0; --remaining) {
        // Moved out and popped before the call, so an action that throws is not run again.
        Action action = std::move(_queue.front());
        _queue.pop_front();
        action();
    }
}

}  // namespace Vesk
