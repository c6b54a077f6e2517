/*
 * Checks who an event calls, in what order, and when changes to its list take effect. A listener
 * is identified by its owner plus a method or a number, and listeners run in the order they
 * joined. Adding or removing one inside a callback leaves the running Invoke as it was and counts
 * from the next.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

namespace {

struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
};

TEST(Event, SameOwnerAndMethodIsOneListenerThatMovesToTheEnd) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    engine::Event<int> event;
    event.AddListener(&a, &Recorder::OnValue);
    event.AddListener(&b, &Recorder::OnValue);
    // Adding the same pair again gives up the first place and joins behind b, so Invoke(1) logs b1
    // and then a1, with no second a1.
    event.AddListener(&a, &Recorder::OnValue);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));

    event.RemoveListener(&a, &Recorder::OnValue);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST(Event, ChangesDuringInvokeApplyFromTheNextInvoke) {
    engine::Event<> event;
    int first = 0;
    int second = 0;
    const engine::ListenerKey secondKey(&second, 0);
    event.AddListener(engine::ListenerKey(&first, 0), [&] {
        ++first;
        // The second listener still gets its turn in this pass although it is removed before that
        // turn comes, which is why second reaches 1 and stays there.
        event.RemoveListener(secondKey);
    });
    event.AddListener(secondKey, [&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 1);
    event.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
}

TEST(Event, ManyListenersJoinAndLeaveInOrderAndAJoinDuringInvokeWaits) {
    engine::Event<> event;
    std::vector<int> calls;
    int owners[200] = {};
    for (int i = 0; i < 200; ++i) {
        event.AddListener(engine::ListenerKey(&owners[i], 0), [&calls, i] { calls.push_back(i); });
    }
    for (int i = 0; i < 200; i += 2) {
        event.RemoveListener(engine::ListenerKey(&owners[i], 0));
    }
    int late = 0;
    event.AddListener(engine::ListenerKey(&late, 0), [&] {
        // The number 1 makes this a different key from the owner's 0, so the new listener joins
        // beside the one that adds it instead of replacing it.
        event.AddListener(engine::ListenerKey(&late, 1), [&calls] { calls.push_back(-1); });
    });
    event.Invoke();
    ASSERT_EQ(calls.size(), 100u);
    EXPECT_EQ(calls.front(), 1);
    EXPECT_EQ(calls.back(), 199);
    EXPECT_TRUE(std::ranges::is_sorted(calls));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls.back(), -1);
    // That is 100 odd listeners plus the two keys of late. The second Invoke added key 1 again,
    // which replaced the entry instead of adding a third.
    EXPECT_EQ(event.ListenerCount(), 102u);
}

TEST(Event, EmptyAndClearedEventsInvokeSafely) {
    engine::Event<int, float> event;
    event.Invoke(1, 2.0f);
    int calls = 0;
    event.AddListener(engine::ListenerKey(&calls, 0), [&](int, float) { ++calls; });
    event.Clear();
    event.Invoke(1, 2.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
