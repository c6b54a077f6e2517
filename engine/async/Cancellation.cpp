/*
 * Keeps the callbacks to run on cancellation in a state shared by a source and its tokens, and
 * links sources by registering a callback on each parent token. Registrations hold that state
 * weakly, so one may outlive it.
 */
#include "engine/async/Cancellation.h"

#include <algorithm>

namespace engine {

namespace detail {

void CancellationState::Cancel() {
    if (cancelled) {
        return;
    }
    cancelled = true;
    // One at a time, in registration order: a callback may unregister one not yet run (its owner
    // is gone), and registering after the cancel runs the new callback at once.
    std::reverse(callbacks.begin(), callbacks.end());
    while (!callbacks.empty()) {
        // Taken off the list before it runs, since the callback may itself remove entries.
        std::function<void()> callback = std::move(callbacks.back().second);
        callbacks.pop_back();
        callback();
    }
}

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    // Ids start at 1, which leaves 0 to mean no registration.
    const std::uint64_t id = nextId++;
    callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    std::erase_if(callbacks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace detail

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Unregisters the callback held so far, which could not be found again once its id is
        // overwritten.
        Reset();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void CancellationRegistration::Reset() {
    if (auto state = _state.lock(); state && _id != 0) {
        state->Remove(_id);
    }
    _state.reset();
    _id = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) {
        return {};
    }
    if (_state->cancelled) {
        callback();
        return {};
    }
    const std::uint64_t id = _state->Add(std::move(callback));
    return {_state, id};
}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    // Weak, so a parent's callback does not keep the linked state alive. A token already cancelled
    // runs the callback inside Register, so the source can be returned cancelled.
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (const CancellationToken& token : tokens) {
        source._links.push_back(token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
    }
    return source;
}

}  // namespace engine
