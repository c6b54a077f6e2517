/*
 * Rejects an empty list, which could never produce a winner, then ties a new WhenAnyState to its
 * task and its children.
 */
#include "engine/async/WhenAny.h"

namespace engine::detail {

Task<std::size_t> StartWhenAny(std::vector<std::shared_ptr<TaskCore>> children) {
    if (children.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    auto state = std::make_shared<WhenAnyState>();
    Task<std::size_t> task(state);
    state->Follow(std::move(children));
    return task;
}

}  // namespace engine::detail
