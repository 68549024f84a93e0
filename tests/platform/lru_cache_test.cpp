/*
 * Checks which entries a cache with a cost budget drops, and that dropping an entry destroys its
 * value.
 */
#include "engine/platform/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::platform {
namespace {

TEST(LruCache, EvictsLeastRecentlyUsedBeyondBudget) {
  LruCache<int> cache(10);
  cache.insert("a", 1, 4);
  cache.insert("b", 2, 4);
  ASSERT_NE(cache.find("a"), nullptr);  // "a" is now newer than "b"
  // 4 + 4 + 4 = 12 exceeds 10, so the entry unused for longest goes, leaving 8.
  cache.insert("c", 3, 4);
  EXPECT_TRUE(cache.contains("a"));
  EXPECT_FALSE(cache.contains("b"));
  EXPECT_TRUE(cache.contains("c"));
  EXPECT_EQ(cache.cost(), 8u);
}

TEST(LruCache, KeepsAnOversizedNewEntryAndReplacesSameKey) {
  LruCache<int> cache(10);
  cache.insert("a", 1, 4);
  // Costs more than the whole budget, yet stays: the newest entry is not evicted for its own size.
  cache.insert("huge", 2, 50);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(*cache.find("huge"), 2);
  // The old cost of 50 must leave the total.
  cache.insert("huge", 3, 5);
  EXPECT_EQ(*cache.find("huge"), 3);
  EXPECT_EQ(cache.cost(), 5u);
}

TEST(LruCache, FreesWhatItEvicts) {
  auto tracker = std::make_shared<int>(0);
  {
    LruCache<std::shared_ptr<int>> cache(1);
    cache.insert("a", tracker, 1);
    EXPECT_EQ(tracker.use_count(), 2);
    // Evicting "a" drops the cache's reference, leaving the local one.
    cache.insert("b", std::make_shared<int>(1), 1);
    EXPECT_EQ(tracker.use_count(), 1);
  }
}

}  // namespace
}  // namespace engine::platform
