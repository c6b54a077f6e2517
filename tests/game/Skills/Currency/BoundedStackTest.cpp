/*
 * Checks a stack of fixed capacity that makes room by dropping its oldest item instead of refusing
 * a push. Iteration, Peek, Pop and CopyTo all start from the newest item. The error cases pin down
 * which exception each misuse raises: a capacity below one, reading an empty stack, or a copy that
 * does not fit.
 */
#include "game/Skills/Currency/BoundedStack.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "game/Utility/InvalidOperationError.h"

namespace {

using Vesk::Utility::InvalidOperationError;
using Vesk::Vesk_Brimholds::Skills::BoundedStack;

std::vector<int> Items(const BoundedStack<int>& stack) {
    return {stack.begin(), stack.end()};
}

TEST(BoundedStack, FullStackDropsTheOldestAndListsNewestFirst) {
    BoundedStack<int> stack(3);
    // With room for three, pushing 4 drops 1, which leaves 4, 3, 2.
    for (int value : {1, 2, 3, 4}) {
        stack.Push(value);
    }
    EXPECT_EQ(Items(stack), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.MaxSize(), 3);
    EXPECT_EQ(stack.Peek(), 4);
}

TEST(BoundedStack, PopTakesTheNewestUntilEmpty) {
    BoundedStack<int> stack(5);
    stack.Push(10);
    stack.Push(20);
    EXPECT_EQ(stack.Pop(), 20);
    EXPECT_EQ(stack.Pop(), 10);
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(30);
    stack.Clear();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Count(), 0);
}

TEST(BoundedStack, PopAndPeekOnEmptyFailWithStackEmpty) {
    BoundedStack<int> stack(2);
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one braced list.
    for (auto operation : {+[](BoundedStack<int>& s) { (void)s.Pop(); },
                           +[](BoundedStack<int>& s) { (void)s.Peek(); }}) {
        try {
            operation(stack);
            ADD_FAILURE() << "expected an InvalidOperationError";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Stack empty.");
        }
    }
}

TEST(BoundedStack, CapacityOfOneKeepsOnlyTheNewest) {
    BoundedStack<int> stack(1);
    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(Items(stack), std::vector<int>{2});
}

TEST(BoundedStack, CapacityBelowOneIsRejected) {
    EXPECT_THROW(BoundedStack<int>(0), std::invalid_argument);
    EXPECT_THROW(BoundedStack<int>(-2), std::invalid_argument);
}

TEST(BoundedStack, CopyToWritesNewestFirstFromTheIndex) {
    BoundedStack<int> stack(3);
    for (int value : {1, 2, 3, 4}) {
        stack.Push(value);
    }
    std::array<int, 5> destination{};
    stack.CopyTo(destination, 1);
    // Three items from index 1 fill slots 1 to 3; slots 0 and 4 keep their zeros.
    EXPECT_EQ(destination, (std::array<int, 5>{0, 4, 3, 2, 0}));

    // Index 3 lies within the array but leaves two slots for three items, which is an invalid
    // argument. Indexes -1 and 6 lie outside the five slots, which is out of range.
    EXPECT_THROW(stack.CopyTo(destination, 3), std::invalid_argument);
    EXPECT_THROW(stack.CopyTo(destination, -1), std::out_of_range);
    EXPECT_THROW(stack.CopyTo(destination, 6), std::out_of_range);
}

}  // namespace
