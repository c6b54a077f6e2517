#pragma once
// Multicast event. A listener is identified by its owner and its method, so a new callback for the
// same method on the same object counts as the same listener: adding it again moves it to the end,
// removing it removes the earlier one. The list is copy-on-write: changes made while an Invoke runs
// take effect from the next Invoke, and a nested Invoke runs at once with the list it reads. Out
// of an Invoke a change edits the list in place, so an event with many listeners is cheap to join
// and leave.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Who a listener is: an owner address plus a method identity (a member pointer's bytes, or a tag).
class ListenerKey {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerKey(const Owner* owner,
                                                                   Method method)
        : _owner(owner), _methodType(typeid(Method)) {
        static_assert(sizeof(Method) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method.data(), &method, sizeof(Method));
    }
    // A callable that is not a member function: identified by owner and a caller-chosen tag.
    ListenerKey(const void* owner, std::uintptr_t tag) : _owner(owner), _methodType(typeid(void)) {
        std::memcpy(_method.data(), &tag, sizeof(tag));
    }

    bool operator==(const ListenerKey& other) const {
        return _owner == other._owner && _methodType == other._methodType &&
               _method == other._method;
    }

private:
    const void* _owner;
    std::type_index _methodType;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to its owner: copies start with no listeners.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    // Listener by member function.
    template <class Owner>
    void AddListener(Owner* owner, void (Owner::*method)(Args...)) {
        AddListener(ListenerKey(owner, method),
                    [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class Owner>
    void RemoveListener(Owner* owner, void (Owner::*method)(Args...)) {
        RemoveListener(ListenerKey(owner, method));
    }

    // Listener by key and any callable.
    void AddListener(const ListenerKey& key, Callback callback) {
        List& list = Writable();
        std::erase_if(list, [&key](const Entry& entry) { return entry.key == key; });
        list.push_back(Entry{key, std::move(callback)});
    }
    void RemoveListener(const ListenerKey& key) {
        const auto listed = [&key](const Entry& entry) { return entry.key == key; };
        if (std::ranges::any_of(*_listeners, listed)) {
            std::erase_if(Writable(), listed);
        }
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = _listeners;
        for (const Entry& entry : *snapshot) {
            entry.callback(args...);
        }
    }

    void Clear() { _listeners = std::make_shared<List>(); }

    [[nodiscard]] std::size_t ListenerCount() const { return _listeners->size(); }
    [[nodiscard]] bool HasListeners() const { return !_listeners->empty(); }

private:
    struct Entry {
        ListenerKey key;
        Callback callback;
    };
    using List = std::vector<Entry>;

    // The list to change: this one unless an Invoke still reads it, else a copy.
    List& Writable() {
        if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<List>(*_listeners);
        }
        return *_listeners;
    }

    std::shared_ptr<List> _listeners = std::make_shared<List>();
};

}  // namespace engine
