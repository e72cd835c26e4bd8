#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/ScenePrefetch.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::testing;

namespace {

SurfacePtr Target() {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Takes in the decode under way (a worker thread's, so its end is not on any clock).
void FinishDecode(SdlSpriteCache& cache) {
    while (cache.prefetching()) {
        if (cache.Advance()) break;
        std::this_thread::yield();
    }
}

// The game scene behind the loading screen: only what shows when it opens is decoded ahead,
// each picture once, and it stays decoded however long the loading screen shows; once the scene
// is no longer pending, what it kept goes as any unused picture does.
TEST(ScenePrefetch, DecodesWhatThePendingSceneShowsAndKeepsItUntilItOpens) {
    auto dir = TestFolder("ScenePrefetchScene");
    // The background is over what the cache keeps of unused pictures: only the prefetch keeps it.
    WritePng(dir / "home_bg.png", 800, 800, 0x336699u);
    for (const char* name : {"logo", "hidden_panel", "off_icon"})
        WritePng(dir / (std::string(name) + ".png"), 300, 200, 0x336699u);
    Engine engine;
    engine.scenes().Register(0, "Loading", [](Scene& s) { s.CreateObject("bar"); });
    engine.scenes().Register(1, "Game", [](Scene& s) {
        GameObject* home = s.CreateObject("ScreenHome");
        home->CreateChild("bg")->AddComponent<Image>()->SetSprite("home_bg");
        home->CreateChild("logo")->AddComponent<Image>()->SetSprite("logo");
        home->CreateChild("logoAgain")->AddComponent<Image>()->SetSprite("logo");
        GameObject* other = s.CreateObject("ScreenPick");
        other->CreateChild("panel")->AddComponent<Image>()->SetSprite("hidden_panel");
        other->SetActive(false);
        Image* off = home->CreateChild("icon")->AddComponent<Image>();
        off->SetSprite("off_icon");
        off->SetEnabled(false);
    });
    ASSERT_TRUE(engine.scenes().LoadScene(0));
    auto op = engine.scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    engine.StepFrame();
    ASSERT_NE(engine.scenes().pendingScene(), nullptr);

    SurfacePtr target = Target();
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log);
    ScenePrefetch prefetch;
    // Well past the time an unused picture is kept, as a long loading screen lasts.
    const uint64_t frames = 3 * CacheBudgets::kUnusedFrames;
    for (uint64_t f = 1; f <= frames; ++f) {
        cache.SetNow(f);
        cache.DropUnused();
        prefetch.Frame(engine.scenes().pendingScene(), cache);
        FinishDecode(cache);
    }
    EXPECT_EQ(prefetch.names(), (std::vector<std::string>{"home_bg", "logo"}));
    EXPECT_TRUE(cache.HasSource("home_bg"));
    EXPECT_TRUE(cache.HasSource("logo"));
    EXPECT_FALSE(cache.HasSource("hidden_panel"));
    EXPECT_FALSE(cache.HasSource("off_icon"));
    EXPECT_EQ(cache.sourceCount(), 2u);

    // Opened without drawing them: the prefetch holds nothing any more, and the background
    // goes as any unused picture does.
    op->allowSceneActivation = true;
    engine.StepFrame();
    EXPECT_EQ(engine.scenes().pendingScene(), nullptr);
    for (uint64_t f = frames + 1; f <= frames + CacheBudgets::kUnusedFrames + 2; ++f) {
        cache.SetNow(f);
        cache.DropUnused();
        prefetch.Frame(engine.scenes().pendingScene(), cache);
    }
    EXPECT_TRUE(prefetch.names().empty());
    EXPECT_FALSE(cache.HasSource("home_bg"));
}

// A picture decoded ahead draws exactly as one decoded at its first draw.
TEST(ScenePrefetch, APictureDecodedAheadDrawsAsOneDecodedOnTheFrame) {
    auto dir = TestFolder("ScenePrefetchPixels");
    WritePng(dir / "board.png", 120, 90, 0xC04020u, /*transparentRightHalf=*/true);
    SurfacePtr target = Target();
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    SdlSpriteCache ahead(renderer.get(), dir, log), onFrame(renderer.get(), dir, log);
    ASSERT_TRUE(ahead.Prefetch("board"));
    EXPECT_FALSE(ahead.Prefetch("board"));  // one at a time
    FinishDecode(ahead);
    ASSERT_TRUE(ahead.HasSource("board"));
    const int scaled = ahead.scaleCount();
    SDL_Surface* a = ahead.ScaledSurface("board", 77, 51);
    SDL_Surface* b = onFrame.ScaledSurface("board", 77, 51);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(ahead.scaleCount(), scaled + 1);
    EXPECT_EQ(ahead.sourceCount(), 1u);  // made from the decoded picture, not decoded again
    ASSERT_EQ(a->pitch, b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->h)), 0);
    // Kept already: nothing to start.
    EXPECT_FALSE(ahead.Prefetch("board"));
}

// A prefetch never pushes out what the frame draws, and a name with no picture costs nothing
// ahead: it is warned about once, when a draw asks for it.
TEST(ScenePrefetch, StaysWithinTheBudgetAndLeavesMissingPicturesToTheDraw) {
    auto dir = TestFolder("ScenePrefetchBudget");
    WritePng(dir / "big.png", 1100, 1000, 0x203040u);  // over kLargeSource decoded
    WritePng(dir / "small.png", 64, 64, 0x405060u);
    SurfacePtr target = Target();
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    struct Case {
        const char* what;
        size_t sourceBudget;
        const char* drawnFirst;  // already kept when the prefetch is asked
        const char* ahead;
        bool started;
    };
    const Case cases[] = {
        {"room to spare", CacheBudgets::kSourcePictures, nullptr, "small", true},
        {"a large picture kept fills the room", CacheBudgets::kSourcePictures / 2, "big", "small",
         false},
        {"no room even when empty", CacheBudgets::kLargeSource - 1, nullptr, "small", false},
    };
    for (const Case& c : cases) {
        Log log;
        SdlSpriteCache cache(renderer.get(), dir, log, CacheBudgets::kScaledPictures,
                             c.sourceBudget);
        if (c.drawnFirst) {
            ASSERT_NE(cache.Source(c.drawnFirst), nullptr) << c.what;
        }
        const size_t before = cache.sourceCount();
        EXPECT_EQ(cache.Prefetch(c.ahead), c.started) << c.what;
        FinishDecode(cache);
        EXPECT_EQ(cache.sourceCount(), before + (c.started ? 1 : 0)) << c.what;
        if (c.drawnFirst) {
            EXPECT_TRUE(cache.HasSource(c.drawnFirst)) << c.what;
        }
    }

    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log);
    ASSERT_TRUE(cache.Prefetch("nothing_here"));
    FinishDecode(cache);
    EXPECT_FALSE(cache.HasSource("nothing_here"));
    EXPECT_EQ(log.Count("No picture for sprite"), 0);
    EXPECT_FALSE(cache.Has("nothing_here"));  // the draw's own load: the placeholder
    EXPECT_EQ(log.Count("No picture for sprite"), 1);
}

}  // namespace
