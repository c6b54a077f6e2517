#pragma once
// The listener list of a UI widget (a button's click, a slider's value): member-function listeners
// that can be removed one by one, and anonymous callables that only RemoveAllListeners removes.
// Listeners added during an Invoke run from the next one. A copied widget starts with none.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) : UiEvent() {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    [[nodiscard]] std::size_t ListenerCount() const { return _event.ListenerCount(); }

    template <class Owner>
    void AddListener(Owner* owner, void (Owner::*method)(Args...)) {
        _event.AddListener(owner, method);
    }
    template <class Owner>
    void RemoveListener(Owner* owner, void (Owner::*method)(Args...)) {
        _event.RemoveListener(owner, method);
    }
    void AddListener(std::function<void(Args...)> callback) {
        _event.AddListener(ListenerKey(this, ++_lastTag), std::move(callback));
    }
    void RemoveAllListeners() { _event.Clear(); }
    void Invoke(Args... args) const { _event.Invoke(args...); }

private:
    Event<Args...> _event;
    std::uintptr_t _lastTag = 0;
};

}  // namespace engine
