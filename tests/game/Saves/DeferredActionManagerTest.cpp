/*
 * Checks a queue of callbacks that run later in the order they were added. InvokeAllAction takes
 * on only the actions present when it starts, and each one leaves the queue even if it throws.
 */
#include "game/Saves/DeferredActionManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vesk::DeferredActionManager;

TEST(DeferredActionManagerTest, RunsOldestFirstAndLeavesActionsQueuedMeanwhileForTheNextCall) {
    DeferredActionManager manager;
    std::vector<std::string> ran;
    manager.Add([&] { ran.emplace_back("first"); });
    // Adding from inside a running action must not extend the current pass, or an action that
    // re-adds itself would never let it end.
    manager.Add([&] {
        ran.emplace_back("second");
        manager.Add([&] { ran.emplace_back("queued while running"); });
    });
    manager.Add([&] { ran.emplace_back("third"); });

    manager.InvokeAllAction();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(manager.Count(), 1U);

    manager.InvokeAllAction();
    EXPECT_EQ(ran.back(), "queued while running");
    EXPECT_EQ(manager.Count(), 0U);
}

TEST(DeferredActionManagerTest, AFailingActionReachesTheCallerAndTheRestStayQueued) {
    DeferredActionManager manager;
    int later = 0;
    manager.Add([] { throw std::runtime_error("refund failed"); });
    manager.Add([&] { ++later; });

    EXPECT_THROW(manager.InvokeAllAction(), std::runtime_error);
    EXPECT_EQ(later, 0);
    // Only the later action remains: the failing one was removed, so the next call does not throw
    // again.
    EXPECT_EQ(manager.Count(), 1U);

    manager.InvokeAllAction();
    EXPECT_EQ(later, 1);
}

TEST(DeferredActionManagerTest, AnEmptyActionIsRejectedAndClearDropsTheQueue) {
    DeferredActionManager manager;
    try {
        // An empty function is refused on Add, so the error appears at the faulty caller and not
        // when the queue runs.
        manager.Add({});
        ADD_FAILURE() << "an empty action was queued";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Action cannot be null");
    }

    int ran = 0;
    manager.Add([&] { ++ran; });
    manager.Clear();
    manager.InvokeAllAction();
    EXPECT_EQ(ran, 0);
}

}  // namespace
