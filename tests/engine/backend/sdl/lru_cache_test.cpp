#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/LruCache.h"

using engine::LruCache;

namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedWhenOverItsBound) {
    LruCache<std::string, int> cache(30);
    cache.Insert("a", 1, 10);
    cache.Insert("b", 2, 10);
    cache.Insert("c", 3, 10);
    ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
    cache.Insert("d", 4, 10);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    ASSERT_NE(cache.Find("d"), nullptr);
    EXPECT_EQ(*cache.Find("d"), 4);
    EXPECT_EQ(cache.cost(), 30u);
}

TEST(LruCache, KeepsAnOversizedNewcomerAlone) {
    LruCache<int, int> cache(10);
    cache.Insert(1, 1, 5);
    cache.Insert(2, 2, 50);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.Find(2), nullptr);
    EXPECT_EQ(cache.cost(), 50u);
}

TEST(LruCache, ReplacingAKeyCountsItsCostOnce) {
    LruCache<int, int> cache(100);
    cache.Insert(1, 1, 40);
    cache.Insert(1, 2, 30);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cost(), 30u);
    EXPECT_EQ(*cache.Find(1), 2);
}

TEST(LruCache, DroppedValuesAreReleased) {
    auto tracked = std::make_shared<int>(7);
    std::weak_ptr<int> watch = tracked;
    LruCache<int, std::shared_ptr<int>> cache(1);
    cache.Insert(1, std::move(tracked), 1);
    cache.Insert(2, std::make_shared<int>(8), 1);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
