#pragma once
// A synchronous bus over the members of an enumeration: one listener list per declared member,
// each listener called with the event and one untyped argument (empty for none). A listener's
// exception ends that dispatch and is logged; using a value that is no member only logs a notice.

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/Utility/AnyText.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utility/EventHandler.h"

namespace Vesk::Utility {

template <DeclaredEnum T>
class EventBusBase {
public:
    using Handler = EventHandler<T, const std::any&>;
    using Listener = std::function<void(T, const std::any&)>;

    // One empty list per declared member of T; the table never changes afterwards.
    EventBusBase() {
        static_assert(HasDistinctValues<T>(), "two members of the event enum share a value");
        for (const auto& member : MembersOf<T>()) {
            _eventHandlers.try_emplace(member.value);
        }
    }
    EventBusBase(const EventBusBase&) = delete;
    EventBusBase& operator=(const EventBusBase&) = delete;

    // Subscribing again moves the listener behind the others; it is never held twice.
    template <class Owner>
    void SubscribeTo(T e, Owner* owner, void (Owner::*method)(T, const std::any&)) {
        if (Handler* handler = Find(e, Use::Subscribe)) {
            handler->AddListener(owner, method);
        }
    }
    void SubscribeTo(T e, const engine::ListenerKey& key, Listener listener) {
        if (Handler* handler = Find(e, Use::Subscribe)) {
            handler->AddListener(key, std::move(listener));
        }
    }

    // Silent when the listener is not subscribed.
    template <class Owner>
    void UnsubscribeFrom(T e, Owner* owner, void (Owner::*method)(T, const std::any&)) {
        if (Handler* handler = Find(e, Use::Unsubscribe)) {
            handler->RemoveListener(owner, method);
        }
    }
    void UnsubscribeFrom(T e, const engine::ListenerKey& key) {
        if (Handler* handler = Find(e, Use::Unsubscribe)) {
            handler->RemoveListener(key);
        }
    }

    // Calls e's listeners in subscription order with the list as it was at the start; changes
    // made by listeners apply from the next dispatch. Never throws a listener's exception.
    void DispatchEvent(T e, const std::any& param = {}) {
        const Handler* handler = Find(e, Use::Dispatch);
        if (handler == nullptr) {
            return;
        }
        try {
            handler->Invoke(e, param);
        } catch (const std::exception& error) {
            LogDispatchError(e, error.what(), param);
        } catch (...) {
            LogDispatchError(e, "unknown exception", param);
        }
    }

private:
    enum class Use { Subscribe, Unsubscribe, Dispatch };

    Handler* Find(T e, Use use) {
        const auto found = _eventHandlers.find(e);
        if (found != _eventHandlers.end()) {
            return &found->second;
        }
        LogNotHandled(e, use);
        return nullptr;
    }

    static void LogNotHandled(T e, Use use) {
        const std::string name = EnumText(e);
        switch (use) {
            case Use::Subscribe:
                engine::Log::Info(
                    "You're trying to subscribe to an event {0} that is not handled. Add it to "
                    "dispatcher first.",
                    name);
                break;
            case Use::Unsubscribe:
                engine::Log::Info(
                    "You're trying to unsubscribe from an event {0} that is not handled. Add it to "
                    "dispatcher first.",
                    name);
                break;
            case Use::Dispatch:
                engine::Log::Info(
                    "You're trying to dispatch an event {0} that is not tracked yet. Add it to "
                    "dispatcher first.",
                    name);
                break;
        }
    }

    static void LogDispatchError(T e, const char* what, const std::any& param) {
        engine::Log::Error("{0} dispatch thrown an exception {1}. Param: {2}", EnumText(e), what,
                           AnyText(param));
    }

    std::map<T, Handler> _eventHandlers;
};

}  // namespace Vesk::Utility
