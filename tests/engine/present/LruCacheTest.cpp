/*
 * Checks which entry a small cache drops when it is full, and that lookups and replacements both
 * count as uses.
 */
#include "engine/present/LruCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedEntryBeyondItsCapacity) {
    engine::LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // Using "a" makes "b" the oldest.
    ASSERT_NE(cache.Find("a"), nullptr);
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);

    // Replacing keeps the size and counts as a use.
    cache.Insert("a", 10);
    // The last lookup was "c", so "a" would go next; replacing it made "c" the oldest instead.
    cache.Insert("d", 4);
    EXPECT_EQ(*cache.Find("a"), 10);
    EXPECT_EQ(cache.Find("c"), nullptr);
}

TEST(LruCacheTest, HoldsAtLeastOneEntry) {
    // A capacity of 0 is raised to 1, so the second insert pushes out the first.
    engine::LruCache<int, int> cache(0);
    cache.Insert(1, 1);
    cache.Insert(2, 2);
    EXPECT_EQ(cache.Capacity(), 1u);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(*cache.Find(2), 2);
}

}  // namespace
