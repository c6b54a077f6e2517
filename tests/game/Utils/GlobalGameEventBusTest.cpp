/*
 * Exercises the event bus from subscription through dispatch to removal. Listeners append their
 * names to one shared list of calls, so a test reads both who ran and in which order from a single
 * vector. A log capture next to the bus shows which situations are reported and which stay silent.
 * The later tests cover what happens when a listener throws, unsubscribes another or dispatches
 * again while a dispatch is running.
 */
#include "game/Utils/GlobalGameEventBus.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Vesk::GameEvent;
using Vesk::GlobalGameEventBus;

// Holds a pointer to a list it does not own, so several listeners can write to the same one. The
// list has to outlive every dispatch that reaches the listener.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;

    void OnEvent(GameEvent, const std::any&) { calls->push_back(name); }
};

// GoogleTest builds a new fixture for each test, so subscriptions, recorded calls and log entries
// never carry over from one test to the next.
class GlobalGameEventBusTest : public ::testing::Test {
protected:
    // The order of this list is the subscription order, which is why tests using the helper expect
    // A before B before C.
    void SubscribeAll(GameEvent e) {
        for (Listener* listener : {&a, &b, &c}) {
            bus.SubscribeTo(e, listener, &Listener::OnEvent);
        }
    }

    // Declared before the bus, so it is created first and destroyed last and covers the whole life
    // of the bus.
    engine::LogCapture log;
    GlobalGameEventBus bus;
    std::vector<std::string> calls;
    Listener a{&calls, "A"};
    Listener b{&calls, "B"};
    Listener c{&calls, "C"};
};

TEST_F(GlobalGameEventBusTest, ListenersGetTheEventAndArgumentInSubscriptionOrder) {
    std::vector<std::string> received;
    // The address of a local serves as the owner part of the key, with a number as the second
    // part. This lets a lambda be subscribed although it has no object and method to be identified
    // by.
    bus.SubscribeTo(GameEvent::RoundTimeSpeedReceived, engine::ListenerKey(&received, 0),
                    [&](GameEvent e, const std::any& param) {
                        received.push_back(Vesk::Utility::EnumText(e) + " " +
                                           std::to_string(std::any_cast<float>(param)));
                    });
    SubscribeAll(GameEvent::RoundTimeSpeedReceived);
    // The argument has to be a float literal: std::any_cast<float> needs the exact stored type and
    // throws std::bad_any_cast for a double instead of converting it.
    bus.DispatchEvent(GameEvent::RoundTimeSpeedReceived, 1.5f);
    // std::to_string writes six decimals for floating-point values, so 1.5f arrives as 1.500000.
    EXPECT_EQ(received, std::vector<std::string>{"RoundTimeSpeedReceived 1.500000"});
    // The inner parentheses stop the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(GlobalGameEventBusTest, DispatchWithoutListenersDoesNothingAndLogsNothing) {
    bus.DispatchEvent(GameEvent::RoundReady);
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    EXPECT_TRUE(log.Empty());
}

TEST_F(GlobalGameEventBusTest, NoneIsAnOrdinaryEvent) {
    bus.DispatchEvent(GameEvent::None);
    EXPECT_TRUE(log.Empty());
    bus.SubscribeTo(GameEvent::None, &a, &Listener::OnEvent);
    bus.DispatchEvent(GameEvent::None);
    // Two dispatches but one call: the first came before the subscription and is not replayed to a
    // later listener.
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_TRUE(log.Empty());
}

TEST_F(GlobalGameEventBusTest, SubscribingTwiceKeepsOneCopyBehindTheOthers) {
    bus.SubscribeTo(GameEvent::RoundStarted, &a, &Listener::OnEvent);
    bus.SubscribeTo(GameEvent::RoundStarted, &b, &Listener::OnEvent);
    bus.SubscribeTo(GameEvent::RoundStarted, &c, &Listener::OnEvent);
    // The list is A, B, C at this point. Subscribing A again drops its first place and puts it at
    // the end, giving B, C, A rather than A, B, C, A or an unchanged list.
    bus.SubscribeTo(GameEvent::RoundStarted, &a, &Listener::OnEvent);
    bus.DispatchEvent(GameEvent::RoundStarted);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(GlobalGameEventBusTest, ListsArePerEvent) {
    bus.SubscribeTo(GameEvent::RoundStarted, &a, &Listener::OnEvent);
    bus.SubscribeTo(GameEvent::RoundEnded, &b, &Listener::OnEvent);
    bus.DispatchEvent(GameEvent::RoundEnded, false);
    // The listener of RoundStarted stays out of it although both events were subscribed on the
    // same bus.
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
}

TEST_F(GlobalGameEventBusTest, UnsubscribeFindsTheListenerByOwnerAndMethod) {
    SubscribeAll(GameEvent::RoundRequestRestart);
    bus.UnsubscribeFrom(GameEvent::RoundRequestRestart, &b, &Listener::OnEvent);
    bus.DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));

    // A different callable under the same key counts as the same listener.
    int lambdaCalls = 0;
    // Identity lies in the address and the number together, so the key built anew for the removal
    // below matches this one.
    const engine::ListenerKey key(&lambdaCalls, 7);
    bus.SubscribeTo(GameEvent::RoundRequestRestart, key,
                    [&](GameEvent, const std::any&) { ++lambdaCalls; });
    bus.UnsubscribeFrom(GameEvent::RoundRequestRestart, engine::ListenerKey(&lambdaCalls, 7));
    bus.DispatchEvent(GameEvent::RoundRequestRestart);
    // The counter would be 1 if the removal had compared the callables instead of the keys.
    EXPECT_EQ(lambdaCalls, 0);
}

TEST_F(GlobalGameEventBusTest, UnsubscribingAnAbsentListenerIsSilent) {
    bus.UnsubscribeFrom(GameEvent::RoundEnded, &a, &Listener::OnEvent);
    // Same owner as above but in the form of a numbered key. Neither form of an absent listener is
    // worth a log entry.
    bus.UnsubscribeFrom(GameEvent::RoundEnded, engine::ListenerKey(&a, 1));
    EXPECT_TRUE(log.Empty());
}

TEST_F(GlobalGameEventBusTest, ValueThatIsNoMemberOnlyLogsNotices) {
    // A number with no GameEvent member behind it, which makes the bus refuse all three operations
    // below.
    const auto unknown = static_cast<GameEvent>(99);
    bus.SubscribeTo(unknown, &a, &Listener::OnEvent);
    bus.UnsubscribeFrom(unknown, &a, &Listener::OnEvent);
    // Dispatched with an argument, yet the notice names just the event number and not the 5.
    bus.DispatchEvent(unknown, 5);
    EXPECT_TRUE(calls.empty());
    // The notices come in the order of the calls: subscribe, unsubscribe, dispatch. The number 99
    // stands where a known event would show its name.
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{
                  "You're trying to subscribe to an event 99 that is not handled. Add it to "
                  "dispatcher first.",
                  "You're trying to unsubscribe from an event 99 that is not handled. Add it to "
                  "dispatcher first.",
                  "You're trying to dispatch an event 99 that is not tracked yet. Add it to "
                  "dispatcher first."}));
    // Counts entries of every level, so a warning or error next to the three Info notices would
    // fail here.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(GlobalGameEventBusTest, ThrowingListenerEndsThatDispatchOnly) {
    // Throws on its first call only.
    struct Thrower {
        std::vector<std::string>* calls;
        bool thrown = false;
        void OnEvent(GameEvent, const std::any&) {
            // Recorded before the throw, so the list shows that the listener was reached even when
            // it fails.
            calls->push_back("B");
            // std::exchange returns the old flag and sets the new one in a single step. The first
            // call gets false and throws; the second gets true and returns normally.
            if (!std::exchange(thrown, true)) {
                throw std::runtime_error("tower missing");
            }
        }
    } thrower{&calls};
    bus.SubscribeTo(GameEvent::RoundEnded, &a, &Listener::OnEvent);
    bus.SubscribeTo(GameEvent::RoundEnded, &thrower, &Thrower::OnEvent);
    bus.SubscribeTo(GameEvent::RoundEnded, &c, &Listener::OnEvent);

    EXPECT_NO_THROW(bus.DispatchEvent(GameEvent::RoundEnded, true));
    // C is missing because the exception ends the loop over the listeners, not just the call that
    // threw.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    // The entry names the event, the text of the exception and the argument as text, where the
    // bool true reads as True.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{
                  "RoundEnded dispatch thrown an exception tower missing. Param: True"});

    calls.clear();
    bus.DispatchEvent(GameEvent::RoundEnded, false);
    // The throwing listener is still subscribed after its failure, and C is reached again now that
    // B returns normally.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(GlobalGameEventBusTest, ExceptionOfAnyTypeIsCaughtWithEmptyParamText) {
    // Throws an int, which has no what() text and is not caught by a handler for std::exception.
    // The log then says "unknown exception", and the missing argument leaves nothing after "Param:
    // ".
    bus.SubscribeTo(GameEvent::RoundReady, engine::ListenerKey(&a, 0),
                    [](GameEvent, const std::any&) { throw 42; });
    EXPECT_NO_THROW(bus.DispatchEvent(GameEvent::RoundReady));
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{
                  "RoundReady dispatch thrown an exception unknown exception. Param: "});
}

TEST_F(GlobalGameEventBusTest, UnsubscribeDuringDispatchAppliesFromTheNextDispatch) {
    bus.SubscribeTo(GameEvent::RoundEnded, engine::ListenerKey(&a, 0),
                    [&](GameEvent, const std::any&) {
                        calls.push_back("A");
                        // Removes a listener that is still waiting for its turn in the running
                        // dispatch.
                        bus.UnsubscribeFrom(GameEvent::RoundEnded, &c, &Listener::OnEvent);
                    });
    bus.SubscribeTo(GameEvent::RoundEnded, &c, &Listener::OnEvent);
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    // C runs once more, because the removal does not reach into the dispatch already under way.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    calls.clear();
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

TEST_F(GlobalGameEventBusTest, NestedDispatchRunsCompletelyBeforeTheOuterGoesOn) {
    bus.SubscribeTo(GameEvent::RoundEnded, engine::ListenerKey(&a, 0),
                    [&](GameEvent, const std::any&) {
                        calls.push_back("outer A");
                        // Starts a second dispatch from within the first, on the same bus and with
                        // a different event.
                        bus.DispatchEvent(GameEvent::RoundRequestRestart);
                    });
    bus.SubscribeTo(GameEvent::RoundEnded, engine::ListenerKey(&b, 0),
                    [&](GameEvent, const std::any&) { calls.push_back("outer B"); });
    // The number 1 sets this key apart from the one with the same owner and the number 0 used for
    // the outer event.
    bus.SubscribeTo(GameEvent::RoundRequestRestart, engine::ListenerKey(&a, 1),
                    [&](GameEvent, const std::any&) { calls.push_back("inner A"); });
    bus.SubscribeTo(GameEvent::RoundRequestRestart, engine::ListenerKey(&b, 1),
                    [&](GameEvent, const std::any&) { calls.push_back("inner B"); });
    bus.DispatchEvent(GameEvent::RoundEnded, true);
    // Both inner calls lie between the outer ones: the nested dispatch runs at once and to its
    // end, and is not queued until the outer one has finished.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer A", "inner A", "inner B", "outer B"}));
}

}  // namespace
