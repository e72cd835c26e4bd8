#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

TEST(LruCache, ALowerBoundDropsTheLeastRecentlyUsedAtOnceAndAHigherOneKeepsMore) {
    LruCache<std::string, int> cache(40);
    for (const char* k : {"a", "b", "c", "d"}) cache.Insert(k, 1, 10);
    ASSERT_NE(cache.Find("a"), nullptr);  // now the most recent
    cache.SetMaxCost(20);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.cost(), 20u);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("d"), nullptr);
    EXPECT_EQ(cache.Find("b"), nullptr);
    cache.SetMaxCost(30);
    cache.Insert("e", 1, 10);
    EXPECT_EQ(cache.size(), 3u);
    cache.SetMaxCost(0);  // the newest stays, as with an oversized newcomer
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.Find("e"), nullptr);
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

namespace {

// The cache beside a plain reference: the entries in order of use, the most recent first,
// dropped from the back while over the bound (the newest always stays).
class ReferenceLru {
public:
    explicit ReferenceLru(size_t maxCost) : maxCost_(maxCost) {}
    const int* Find(const std::string& key) {
        auto it = Locate(key);
        if (it == order_.end()) return nullptr;
        std::rotate(order_.begin(), it, it + 1);
        return &order_.front().value;
    }
    void Insert(const std::string& key, int value, size_t cost) {
        Erase(key);
        order_.insert(order_.begin(), {key, value, cost});
        cost_ += cost;
        while (cost_ > maxCost_ && order_.size() > 1) {
            cost_ -= order_.back().cost;
            order_.pop_back();
        }
    }
    void Erase(const std::string& key) {
        auto it = Locate(key);
        if (it == order_.end()) return;
        cost_ -= it->cost;
        order_.erase(it);
    }
    void Clear() {
        order_.clear();
        cost_ = 0;
    }
    size_t size() const { return order_.size(); }
    size_t cost() const { return cost_; }

private:
    struct Entry {
        std::string key;
        int value;
        size_t cost;
    };
    std::vector<Entry>::iterator Locate(const std::string& key) {
        return std::find_if(order_.begin(), order_.end(),
                            [&](const Entry& e) { return e.key == key; });
    }
    size_t maxCost_;
    size_t cost_ = 0;
    std::vector<Entry> order_;
};

struct ChurnCase {
    size_t maxCost;
    size_t reserve;  // nodes made up front
    int keys;        // distinct names in play
};

void PrintTo(const ChurnCase& c, std::ostream* os) {
    *os << "bound " << c.maxCost << ", reserve " << c.reserve << ", " << c.keys << " names";
}

class LruCacheChurn : public ::testing::TestWithParam<ChurnCase> {};

// Thousands of random finds, inserts (some bigger than the whole bound), erases and clears
// give the same entries, values, sizes and costs as the reference, step by step: which entry
// goes is always the least recently used one, and the bound holds after every insert.
TEST_P(LruCacheChurn, DropsWhatTheReferenceDrops) {
    const ChurnCase c = GetParam();
    LruCache<std::string, int> cache(c.maxCost, c.reserve);
    ReferenceLru ref(c.maxCost);
    std::mt19937 rng(1234);
    auto name = [&](int i) {
        // Past the short-string size, so the pool's reuse of key storage is in play.
        return "showcase_creature_picture_" + std::to_string(i);
    };
    for (int step = 0; step < 20000; ++step) {
        const std::string key = name(int(rng() % unsigned(c.keys)));
        const unsigned op = rng() % 100;
        if (op < 45) {
            const int* want = ref.Find(key);
            const int* got = cache.Find(std::string_view(key));
            ASSERT_EQ(got != nullptr, want != nullptr) << "step " << step << " " << key;
            if (want) {
                ASSERT_EQ(*got, *want) << "step " << step;
            }
        } else if (op < 90) {
            size_t cost = 1 + rng() % 25;
            if (rng() % 50 == 0) cost = c.maxCost + 5;
            const int value = int(rng() % 1000);
            ref.Insert(key, value, cost);
            ASSERT_EQ(cache.Insert(std::string_view(key), value, cost), value);
            ASSERT_TRUE(cache.cost() <= c.maxCost || cache.size() == 1) << "step " << step;
        } else if (op < 99) {
            ref.Erase(key);
            cache.Erase(std::string_view(key));
        } else {
            ref.Clear();
            cache.Clear();
        }
        ASSERT_EQ(cache.size(), ref.size()) << "step " << step;
        ASSERT_EQ(cache.cost(), ref.cost()) << "step " << step;
    }
    for (int i = 0; i < c.keys; ++i) {
        const int* want = ref.Find(name(i));
        const int* got = cache.Find(name(i));
        ASSERT_EQ(got != nullptr, want != nullptr) << name(i);
        if (want) {
            EXPECT_EQ(*got, *want) << name(i);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, LruCacheChurn,
                         ::testing::Values(ChurnCase{60, 0, 12},       // a few entries, grown
                                           ChurnCase{60, 4, 12},       // reserve smaller than held
                                           ChurnCase{1, 0, 5},         // room for one only
                                           ChurnCase{5000, 2, 40},     // grows far past its reserve
                                           ChurnCase{200, 64, 300}));  // mostly misses

// Values are given up as soon as their entry goes, whichever way it goes, not when the node
// that held them is used again.
TEST(LruCache, EveryWayOutReleasesTheValue) {
    const std::vector<std::pair<const char*, void (*)(LruCache<int, std::shared_ptr<int>>&)>> ways =
        {
            {"dropped", [](auto& c) { c.Insert(2, std::make_shared<int>(2), 10); }},
            {"erased", [](auto& c) { c.Erase(1); }},
            {"replaced", [](auto& c) { c.Insert(1, std::make_shared<int>(3), 1); }},
            {"cleared", [](auto& c) { c.Clear(); }},
        };
    for (const auto& [what, leave] : ways) {
        LruCache<int, std::shared_ptr<int>> cache(10, 4);
        auto tracked = std::make_shared<int>(7);
        std::weak_ptr<int> watch = tracked;
        cache.Insert(1, std::move(tracked), 1);
        leave(cache);
        EXPECT_TRUE(watch.expired()) << what;
    }
    std::weak_ptr<int> watch;
    {
        LruCache<int, std::shared_ptr<int>> cache(10);
        auto tracked = std::make_shared<int>(7);
        watch = tracked;
        cache.Insert(1, std::move(tracked), 1);
    }
    EXPECT_TRUE(watch.expired()) << "the cache destroyed";
}

// Callers keep pointers to values across other inserts: growing the pool moves no entry.
TEST(LruCache, ValuesStayPutWhileThePoolGrows) {
    LruCache<int, int> cache(1 << 20, 2);
    int* first = &cache.Insert(0, 100, 1);
    for (int i = 1; i < 1000; ++i) cache.Insert(i, i, 1);
    EXPECT_GE(cache.capacity(), 1000u);
    EXPECT_EQ(cache.Find(0), first);
    EXPECT_EQ(*first, 100);
    for (int i = 1; i < 1000; ++i) ASSERT_EQ(*cache.Find(i), i);
}

// A name looked up by a view of part of a longer buffer finds the entry stored by that name
// and no other.
TEST(LruCache, FindsStringKeysByViews) {
    LruCache<std::string, int> cache(100);
    cache.Insert(std::string("animal_DRAGON"), 1, 1);
    cache.Insert(std::string("animal_DRAGON_big"), 2, 1);
    const std::string buffer = "animal_DRAGON_big.png";
    std::string_view shorter(buffer.data(), 13), longer(buffer.data(), 17);
    ASSERT_NE(cache.Find(shorter), nullptr);
    EXPECT_EQ(*cache.Find(shorter), 1);
    ASSERT_NE(cache.Find(longer), nullptr);
    EXPECT_EQ(*cache.Find(longer), 2);
    EXPECT_EQ(cache.Find(std::string_view(buffer.data(), 12)), nullptr);
}

}  // namespace

namespace {

// Entries carry the moment they were last found or inserted: those unused since a stamp go,
// least recent first, down to what may be kept of them; the ones used since stay whatever
// they cost.
TEST(LruCacheUnused, DropsWhatWentUnusedDownToWhatMayBeKept) {
    engine::LruCache<std::string, int> cache(1000);
    for (int t = 1; t <= 5; ++t) {
        cache.SetNow(uint64_t(t));
        cache.Insert("e" + std::to_string(t), t, 10);  // e1 at 1 ... e5 at 5
    }
    cache.SetNow(6);
    ASSERT_NE(cache.Find("e1"), nullptr);  // used again: now the most recent
    ASSERT_NE(cache.Peek("e2"), nullptr);  // looked at only: still last used at 2
    struct Case {
        uint64_t before;
        size_t keep;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {1, 0, {"e1", "e2", "e3", "e4", "e5"}},  // nothing was used before 1
        {4, 10, {"e1", "e3", "e4", "e5"}},       // e2, e3 unused: e2 (older) goes, e3 kept
        {6, 15, {"e1", "e5"}},                   // e3, e4, e5 unused: 15 keeps only e5
        {7, 0, {}},                              // everything went unused
    };
    for (const Case& c : cases) {
        cache.DropUnusedBefore(c.before, c.keep);
        std::vector<std::string> left;
        for (const char* k : {"e1", "e2", "e3", "e4", "e5"})
            if (cache.Peek(std::string(k))) left.push_back(k);
        EXPECT_EQ(left, c.left) << "before " << c.before << " keeping " << c.keep;
        EXPECT_EQ(cache.cost(), 10 * left.size());
    }
}

// Take hands the value out and the entry is gone with its cost.
TEST(LruCacheUnused, TakeMovesTheValueOut) {
    engine::LruCache<std::string, std::unique_ptr<int>> cache(100);
    cache.Insert("a", std::make_unique<int>(7), 30);
    cache.Insert("b", std::make_unique<int>(8), 20);
    std::unique_ptr<int> out;
    ASSERT_TRUE(cache.Take("a", out));
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, 7);
    EXPECT_EQ(cache.Peek("a"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cost(), 20u);
    EXPECT_FALSE(cache.Take("a", out));
    EXPECT_EQ(*out, 7) << "a failed take leaves the value given alone";
}

}  // namespace
