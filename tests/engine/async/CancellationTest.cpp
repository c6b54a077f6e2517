/*
 * Checks how Cancel works through its callbacks while those callbacks change the source: one drops
 * another registration, one adds a new one, and one destroys the source itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"

namespace {

using engine::CancellationRegistration;
using engine::CancellationTokenSource;

TEST(Cancellation, CallbacksRunInOrderAndAnUnregisteredOneNeverRuns) {
    CancellationTokenSource source;
    std::vector<std::string> calls;
    std::optional<CancellationRegistration> second;
    auto first = source.Token().Register([&] {
        calls.emplace_back("first");
        second.reset();
    });
    second = source.Token().Register([&] { calls.emplace_back("second"); });
    auto third = source.Token().Register([&] {
        calls.emplace_back("third");
        // This registration dies when the callback returns, and a dropped registration no longer
        // runs, so "late" can be logged only if Register on a cancelled source calls back before
        // it returns.
        auto late = source.Token().Register([&] { calls.emplace_back("late"); });
    });
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST(Cancellation, ASourceMayBeDestroyedByItsOwnCallback) {
    auto source = std::make_unique<CancellationTokenSource>();
    int runs = 0;
    auto first = source->Token().Register([&] {
        ++runs;
        source.reset();
    });
    auto second = source->Token().Register([&] { ++runs; });
    source->Cancel();
    EXPECT_EQ(runs, 2);
}

}  // namespace
