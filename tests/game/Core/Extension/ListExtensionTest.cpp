/*
 * Checks the list helpers: reading and removing at the ends, random picks, shuffling and finding a
 * key by its value. Reads, removals and picks throw out_of_range when there is no element to give,
 * whereas a failed key search returns a default key. The random tests use fixed seeds, so their
 * counts repeat from run to run.
 */
#include "game/Core/Extension/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace {

namespace List = Vesk::ListExtension;

TEST(ListExtension, PeekAndLastReadBothEndsOfAnyIndexedInput) {
    const std::vector<int> list{4, 5, 6};
    const std::array<int, 2> array{7, 8};
    EXPECT_EQ(List::Peek(list), 4);
    EXPECT_EQ(List::Last(list), 6);
    EXPECT_EQ(List::Peek(array), 7);
    EXPECT_EQ(List::Last(std::span<const int>(array)), 8);

    const std::vector<int> empty;
    EXPECT_THROW((void)List::Peek(empty), std::out_of_range);
    EXPECT_THROW((void)List::Last(empty), std::out_of_range);
}

TEST(ListExtension, DequeueRemovesTheFirstElement) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(List::Dequeue(list), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3}));
    std::vector<int> empty;
    EXPECT_THROW(List::Dequeue(empty), std::out_of_range);
}

// Trim returns the last value but erases the first element equal to it. For 5, 7, 5 that is the
// one at the front, leaving 7, 5; the result matches a plain removal from the end when the value
// occurs once.
TEST(ListExtension, TrimRemovesTheFirstCopyOfTheLastElement) {
    struct Case {
        std::vector<int> list;
        int removed;
        std::vector<int> left;
    };
    const std::vector<Case> cases = {
        {{5, 7, 5}, 5, {7, 5}},
        {{1, 2, 3}, 3, {1, 2}},
        {{3, 1, 3, 3}, 3, {1, 3, 3}},
        {{9}, 9, {}},
    };
    // Each case is copied because Trim changes the list and the table is const.
    for (Case c : cases) {
        EXPECT_EQ(List::Trim(c.list), c.removed);
        EXPECT_EQ(c.list, c.left);
    }
    std::vector<int> empty;
    EXPECT_THROW(List::Trim(empty), std::out_of_range);
}

TEST(ListExtension, GetRandomItemReachesEveryIndex) {
    engine::Random random(7);
    const std::array<char, 4> items{'a', 'b', 'c', 'd'};
    std::map<char, int> seen;
    for (int i = 0; i < 400; ++i) {
        ++seen[List::GetRandomItem(items, random)];
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_THROW((void)List::GetRandomItem(std::vector<int>{}, random), std::out_of_range);
}

TEST(ListExtension, GetRandomItemExceptDrawsDistinctValuesEvenly) {
    engine::Random random(11);
    // The repeated 1 counts once: the draw is between the values 1 and 2, so ones come up half the
    // time and not two thirds.
    const std::vector<int> items{1, 1, 2};
    int ones = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const int drawn = List::GetRandomItemExcept(items, std::vector<int>{}, random);
        ASSERT_TRUE(drawn == 1 || drawn == 2);
        ones += drawn == 1 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(ones) / kDraws, 0.5, 0.04);
}

TEST(ListExtension, GetRandomItemExceptNeverDrawsExcludedValues) {
    engine::Random random(3);
    const std::array<int, 5> items{1, 2, 2, 3, 4};
    // 99 is not among the items and has no effect. Excluding 2 removes both of its copies, leaving
    // 1 and 3.
    const std::vector<int> excluded{2, 4, 99};
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) {
        ++seen[List::GetRandomItemExcept(items, excluded, random)];
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen.contains(1) && seen.contains(3));
    EXPECT_THROW((void)List::GetRandomItemExcept(std::vector<int>{2, 4}, excluded, random),
                 std::out_of_range);
}

TEST(ListExtension, ShuffleOfZeroOrOneElementDrawsNothing) {
    engine::Random random(5);
    // The copy starts in the same state. If the next numbers still agree after both shuffles,
    // neither of them used up a random number.
    engine::Random untouched = random;
    std::vector<int> one{42};
    std::vector<int> none;
    List::Shuffle(one, random);
    List::Shuffle(none, random);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(random.NextUInt(), untouched.NextUInt());
}

TEST(ListExtension, ShuffleGivesEveryOrderAboutEqually) {
    engine::Random random(9);
    std::map<std::vector<int>, int> orders;
    constexpr int kShuffles = 24000;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<int> list{1, 2, 3};
        List::Shuffle(list, random);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // Each of the six orders is expected 24000 / 6 = 4000 times, give or take 4000 / 16 = 250.
        // A biased swap scheme would drift outside that.
        EXPECT_NEAR(count, kShuffles / 6, kShuffles / 6 / 16) << order[0] << order[1] << order[2];
    }
}

TEST(ListExtension, ShuffleWorksOnSpans) {
    engine::Random random(1);
    std::array<int, 6> array{1, 2, 3, 4, 5, 6};
    List::Shuffle(std::span<int>(array), random);
    // Sorting a copy back to 1 to 6 shows that no element was lost or doubled.
    std::array<int, 6> sorted = array;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(ListExtension, KeyByValueFindsTheFirstMatchingKey) {
    const std::map<std::string, int> prices{{"axe", 5}, {"bow", 7}, {"cannon", 7}};
    // The map is walked in key order, so "bow" is met before "cannon".
    EXPECT_EQ(List::KeyByValue(prices, 7), "bow");
    EXPECT_EQ(List::KeyByValue(prices, 1), "");
    const std::map<int, std::string> names{{3, "c"}};
    // Without a match the key is value-initialised, here 0, which a caller cannot tell from a real
    // key 0.
    EXPECT_EQ(List::KeyByValue(names, std::string{"x"}), 0);
}

}  // namespace
