#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A decoded background is let go once its copy at the drawn size is made, so it is not held
// twice; a large picture also drawn straight from its pixels at changing sizes (a popup board
// popping in) stays, or every frame of its next pop-in would decode it again; small ones stay.
TEST(SdlSpriteCache, ALargePictureGoesOnceCopiedUnlessItIsDrawnScaling) {
    auto dir = TestFolder("SpriteCacheLarge");
    WritePng(dir / "backdrop.png", 1100, 1000, 0x203040u);  // over 4 MiB decoded
    WritePng(dir / "icon.png", 128, 128, 0x405060u);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    struct Case {
        const char* what;
        const char* name;
        bool drawnScaling;
        size_t sourcesAfter;
    };
    const Case cases[] = {
        {"a large picture copied", "backdrop", false, 0},
        {"a large picture drawn scaling, then copied", "backdrop", true, 1},
        {"a small picture copied", "icon", false, 1},
    };
    for (const Case& c : cases) {
        Log log;
        SdlSpriteCache cache(renderer.get(), dir, log);
        if (c.drawnScaling) {
            ASSERT_NE(cache.Source(c.name), nullptr) << c.what;
        }
        ASSERT_NE(cache.Scaled(c.name, 55, 50), nullptr) << c.what;
        EXPECT_EQ(cache.sourceCount(), c.sourcesAfter) << c.what;
        // The copy is there whatever became of the picture it was made from.
        const int scaled = cache.scaleCount();
        ASSERT_NE(cache.Scaled(c.name, 55, 50), nullptr) << c.what;
        EXPECT_EQ(cache.scaleCount(), scaled) << c.what;
    }
}

// A stream of new pictures, as the home showcase makes, must not grow the caches past their
// budgets; pictures dropped come back on the next use.
TEST(SdlSpriteCache, PicturesStayWithinTheirBudgets) {
    auto dir = TestFolder("SpriteCacheBudgets");
    for (int i = 0; i < 30; ++i)
        WritePng(dir / ("pic" + std::to_string(i) + ".png"), 128, 128, 0x102030u + Uint32(i));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    const size_t scaledBudget = 200 * 1024, sourceBudget = 600 * 1024;  // a few of each
    SdlSpriteCache cache(renderer.get(), dir, log, scaledBudget, sourceBudget);
    for (int i = 0; i < 30; ++i) {
        std::string name = "pic" + std::to_string(i);
        ASSERT_NE(cache.Scaled(name, 100, 100), nullptr);
        ASSERT_NE(cache.Source(name), nullptr);
        EXPECT_LE(cache.scaledBytes(), scaledBudget) << i;
        EXPECT_LE(cache.sourceBytes(), sourceBudget) << i;
    }
    EXPECT_LT(cache.sourceCount(), 30u);
    EXPECT_LT(cache.scaledCount(), 30u);
    // The first one went long ago and comes back whole.
    int before = cache.scaleCount();
    EXPECT_TRUE(cache.Has("pic0"));
    SdlSpriteCache::Facts facts;
    EXPECT_NE(cache.Scaled("pic0", 100, 100, &facts), nullptr);
    EXPECT_TRUE(facts.opaque);
    EXPECT_EQ(cache.scaleCount(), before + 1);
    // The pixels for effects match the size asked for.
    SDL_Surface* px = cache.ScaledSurface("pic0", 100, 100);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->w, 100);
    EXPECT_EQ(static_cast<Uint32*>(px->pixels)[0] & 0xFFFFFFu, 0x102030u);
}

TEST(SdlSpriteCache, AMissingPictureWarnsOnceEvenAfterItWasDropped) {
    auto dir = TestFolder("SpriteCacheMissing");
    for (int i = 0; i < 5; ++i)
        WritePng(dir / ("pic" + std::to_string(i) + ".png"), 128, 128, 0x405060u);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log, 1, 1);  // room for one entry each
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(cache.Has("nothing_here"));
        for (int i = 0; i < 5; ++i) cache.Source("pic" + std::to_string(i));
    }
    EXPECT_EQ(log.Count("No picture for sprite \"nothing_here\""), 1);
    EXPECT_NE(cache.Source("nothing_here"), nullptr) << "a placeholder is still drawn";
}

}  // namespace

namespace {

// A frame's draw list marks what it uses, drawn again or not; what goes unmarked long enough is
// let go: a passing size's copy after kPassingFrames, a settled copy and the picture after
// kUnusedFrames once past what may be kept of them. A passing size that comes to rest joins the
// settled copies.
TEST(SdlSpriteCacheUnused, WhatNoFrameUsesGoesAfterAWhile) {
    auto dir = TestFolder("SpriteCacheUnused");
    WritePng(dir / "cell.png", 64, 64, 0x405060u);
    WritePng(dir / "star.png", 64, 64, 0x607080u);
    // Large enough that a copy of it alone is more than the copies kept unused.
    WritePng(dir / "board.png", 1200, 1000, 0x102030u);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log);
    uint64_t now = 1;
    auto step = [&](int frames, bool touchCell) {
        for (int i = 0; i < frames; ++i) {
            cache.SetNow(++now);
            if (touchCell) cache.Touch("cell", 40, 40, false);
            cache.DropUnused();
        }
    };
    cache.SetNow(now);
    ASSERT_NE(cache.Scaled("cell", 40, 40), nullptr);                         // at rest
    ASSERT_NE(cache.Scaled("star", 30, 30, nullptr, false, false), nullptr);  // passing
    ASSERT_NE(cache.Scaled("star", 31, 31, nullptr, false, false), nullptr);  // passing
    ASSERT_NE(cache.Scaled("board", 1150, 950), nullptr);                     // at rest, large
    EXPECT_EQ(cache.scaledCount(), 4u);
    EXPECT_EQ(cache.passingCount(), 2u);
    // The star's 31 came to rest: it joins the settled copies without being made again.
    const int made = cache.scaleCount();
    ASSERT_NE(cache.Scaled("star", 31, 31), nullptr);
    EXPECT_EQ(cache.scaleCount(), made);
    EXPECT_EQ(cache.passingCount(), 1u);

    step(int(CacheBudgets::kPassingFrames) + 1, true);
    EXPECT_EQ(cache.passingCount(), 0u) << "the passing 30 went unused";
    EXPECT_EQ(cache.scaledCount(), 3u);

    step(int(CacheBudgets::kUnusedFrames) + 1, true);
    // The board's copy is more than may be kept unused: it goes; the star's settled copy is
    // within it and stays for a next visit; the cell, marked every frame, stays.
    EXPECT_FALSE(cache.HasCopy("board", 1150, 950));
    EXPECT_TRUE(cache.HasCopy("star", 31, 31));
    EXPECT_TRUE(cache.HasCopy("cell", 40, 40));
    EXPECT_EQ(cache.sourceCount(), 2u) << "the small pictures are within what may be kept";
    EXPECT_EQ(cache.scaleCount(), made) << "nothing was made again";
}

}  // namespace
