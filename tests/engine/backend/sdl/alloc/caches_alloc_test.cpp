#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "../SdlTestSupport.h"
#include "common/CountingAllocator.h"
#include "engine/backend/sdl/LruCache.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Log.h"

// This program counts heap allocations while `counting` is set (its own folder, so the
// replacement touches no other test).
using counting_allocator::allocations;
using counting_allocator::counting;
using namespace engine;
using namespace engine::testing;

namespace {

// A picture's name built in place, as a frame has it: a view, no string.
struct Name {
    char chars[64];
    std::string_view operator()(int i) {
        int n = std::snprintf(chars, sizeof chars, "showcase_creature_picture_%04d", i);
        return {chars, size_t(n)};
    }
};

// Once a cache has been as full as it gets, a stream of new names (each one a miss, an insert
// and a drop) with hits and erases in between takes every node and key from the pool.
TEST(LruCacheAllocations, ChurnAfterWarmUpAllocatesNothing) {
    LruCache<std::string, int> cache(100);  // ten entries of cost 10, no reserve
    Name name;
    for (int i = 0; i < 50; ++i) cache.Insert(name(i), i, 10);
    ASSERT_EQ(cache.size(), 10u);
    allocations = 0;
    counting = true;
    for (int i = 50; i < 5050; ++i) {
        bool missed = cache.Find(name(i)) == nullptr;
        cache.Insert(name(i), i, 10);
        const int* recent = cache.Find(name(i - 3));
        if (i % 7 == 0) cache.Erase(name(i - 5));
        counting = false;
        ASSERT_TRUE(missed) << i;
        ASSERT_NE(recent, nullptr) << i;
        ASSERT_LE(cache.cost(), 100u) << i;
        counting = true;
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

// The reserve is made up front: filling the cache that far allocates nothing, one more entry
// grows the pool, and after that the larger pool is reused as the first was.
TEST(LruCacheAllocations, TheReserveHoldsThatManyEntries) {
    LruCache<std::string, int> cache(1 << 20, 64);
    Name name;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 64; ++i) cache.Insert(name(i), i, 1);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(cache.capacity(), 64u);

    counting = true;
    cache.Insert(name(64), 64, 1);
    counting = false;
    EXPECT_GT(allocations.load(), 0) << "past the reserve the pool grows";
    EXPECT_EQ(cache.capacity(), 128u);

    cache.Clear();
    allocations = 0;
    counting = true;
    for (int i = 1000; i < 1128; ++i) cache.Insert(name(i), i, 1);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(cache.size(), 128u);
}

// A lookup by a view, found or not, builds nothing.
TEST(LruCacheAllocations, LookupsAllocateNothing) {
    LruCache<std::string, int> cache(1000, 16);
    Name name;
    for (int i = 0; i < 10; ++i) cache.Insert(name(i), i, 1);
    allocations = 0;
    counting = true;
    int found = 0;
    for (int i = 0; i < 1000; ++i) found += cache.Find(name(i % 20)) != nullptr;
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(found, 500);
}

// The home showcase loads a new creature picture every two seconds: its path, its source,
// its scaled copies and the sizes seen go through the caches, which drop older pictures.
// Once the caches have filled, that costs us no allocation (SDL's own decoding, surfaces and
// textures go through SDL_malloc and are not counted here).
TEST(SdlSpriteCacheAllocations, NewPicturesAfterWarmUpAllocateNothingOfOurs) {
    auto dir = TestFolder("SpriteCacheAllocations");
    constexpr int kPictures = 24;
    char name[64];
    auto nameOf = [&](int i) {
        int n = std::snprintf(name, sizeof name, "animal_showcase_creature_%02d", i);
        return std::string_view(name, size_t(n));
    };
    for (int i = 0; i < kPictures; ++i)
        WritePng(dir / (std::string(nameOf(i)) + ".png"), 64, 64, 0x203040u + Uint32(i));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    // Room for four sources (64 x 64 x 4 bytes: on the software renderer a picture is kept
    // once, in its texture) and four scaled copies of each size.
    SdlSpriteCache cache(renderer.get(), dir, log, 4 * 48 * 48 * 4 + 4 * 32 * 32 * 4,
                         4 * 64 * 64 * 4);
    auto show = [&](int i) {
        std::string_view n = nameOf(i);
        bool steady = cache.Repeated(n, 48, 48);
        SDL_Texture* drawn = steady ? cache.Scaled(n, 48, 48) : cache.Source(n);
        SDL_Texture* small = cache.Scaled(n, 32, 32);
        return drawn && small;
    };
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kPictures; ++i) ASSERT_TRUE(show(i));
    const int scaledBefore = cache.scaleCount();

    allocations = 0;
    counting = true;
    bool drawn = true;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < kPictures; ++i) drawn = show(i) && drawn;
    counting = false;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(allocations.load(), 0);
    // Every picture really came back from its file and was scaled again at both sizes: the
    // caches hold four of the 24.
    EXPECT_EQ(cache.scaleCount(), scaledBefore + 2 * 3 * kPictures);
    EXPECT_LE(cache.sourceCount(), 4u);
    EXPECT_EQ(log.Count("No picture"), 0);
}

}  // namespace
