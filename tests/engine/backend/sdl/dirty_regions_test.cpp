// Redrawing only what changed must give the very pixels a full redraw gives, frame after
// frame, on the real game; and the idle home screen must mostly skip or redraw small parts.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlChangedRegions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

using namespace engine;
using namespace engine::testing;

namespace {

using Box = FrameDiff::Box;
using Drawn = FrameDiff::Drawn;

TEST(FrameDiff, TheFirstFrameAndANewSizeAreDrawnWhole) {
    FrameDiff d;
    std::vector<Box> regions;
    std::vector<Drawn> frame{{1, {0, 0, 10, 10}}};
    EXPECT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Full);
    EXPECT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Unchanged);
    EXPECT_EQ(d.Compare(frame, {0, 0, 200, 100}, regions), FrameDiff::Outcome::Full);
    d.Invalidate();
    EXPECT_EQ(d.Compare(frame, {0, 0, 200, 100}, regions), FrameDiff::Outcome::Full);
}

TEST(FrameDiff, AMovedThingDirtiesWhereItWasAndWhereItIs) {
    FrameDiff d;
    std::vector<Box> regions;
    std::vector<Drawn> frame{{1, {0, 0, 100, 100}}, {2, {10, 10, 20, 20}}, {3, {50, 50, 60, 60}}};
    d.Compare(frame, {0, 0, 100, 100}, regions);
    frame[1] = {2, {12, 10, 22, 20}};  // moved two pixels right, overlapping where it was
    frame[2] = {4, {50, 50, 60, 60}};  // changed in place
    ASSERT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Regions);
    EXPECT_EQ(regions, (std::vector<Box>{{10, 10, 22, 20}, {50, 50, 60, 60}}));
}

const int objects[8] = {};  // stand-ins for the objects that draw

TEST(FrameDiff, ThingsThatComeOrGoDirtyTheirPlaces) {
    FrameDiff d;
    std::vector<Box> regions;
    std::vector<Drawn> frame{{1, {0, 0, 100, 100}, &objects[0]},
                             {2, {10, 10, 20, 20}, &objects[1]},
                             {3, {70, 70, 80, 80}, &objects[2]}};
    d.Compare(frame, {0, 0, 100, 100}, regions);
    frame.erase(frame.begin() + 1);
    ASSERT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Regions);
    EXPECT_EQ(regions, (std::vector<Box>{{10, 10, 20, 20}}));
    frame.push_back({5, {30, 30, 40, 45}, &objects[3]});
    ASSERT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Regions);
    EXPECT_EQ(regions, (std::vector<Box>{{30, 30, 40, 45}}));
}

TEST(FrameDiff, OneMoreParticleDoesNotDirtyWhatIsDrawnAfterIt) {
    FrameDiff d;
    std::vector<Box> regions;
    // A background, two particles of one effect, a picture over them, a moving hand at the end.
    std::vector<Drawn> frame{{1, {0, 0, 100, 100}, &objects[0]},
                             {2, {10, 10, 14, 14}, &objects[1]},
                             {3, {20, 20, 24, 24}, &objects[1]},
                             {4, {5, 5, 60, 60}, &objects[2]},
                             {5, {80, 80, 90, 90}, &objects[3]}};
    d.Compare(frame, {0, 0, 100, 100}, regions);
    frame.insert(frame.begin() + 3, Drawn{6, {30, 30, 34, 34}, &objects[1]});  // a new particle
    frame.back() = {5, {82, 80, 92, 90}, &objects[3]};                         // the hand moved
    ASSERT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Regions);
    EXPECT_EQ(regions, (std::vector<Box>{{30, 30, 34, 34}, {80, 80, 92, 90}}));
}

TEST(FrameDiff, BigOrManyChangesDrawTheWholeFrame) {
    FrameDiff d;
    std::vector<Box> regions;
    std::vector<Drawn> frame{{1, {0, 0, 100, 100}}};
    d.Compare(frame, {0, 0, 100, 100}, regions);
    frame[0].look = 2;  // the background itself
    EXPECT_EQ(d.Compare(frame, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Full);
    // Twenty small changes merge into at most kMaxRegions rectangles.
    std::vector<Drawn> many;
    for (int i = 0; i < 20; ++i)
        many.push_back({uint64_t(i), {i * 5, i * 5, i * 5 + 2, i * 5 + 2}});
    d.Compare(many, {0, 0, 100, 100}, regions);
    for (auto& m : many) m.look += 100;
    ASSERT_EQ(d.Compare(many, {0, 0, 100, 100}, regions), FrameDiff::Outcome::Regions);
    EXPECT_LE(regions.size(), size_t(FrameDiff::kMaxRegions));
    for (const auto& m : many) {
        bool covered = false;
        for (const Box& r : regions) covered |= FrameDiff::Intersect(r, m.bounds) == m.bounds;
        EXPECT_TRUE(covered);
    }
}

// A plain upright picture is compared by the whole pixels it lands on, its pixel size and its
// colour in bytes: a move or a fade too small to change them is no change, so a slowly floating
// picture redraws only once it has moved a pixel; other pictures by their exact geometry.
TEST(DirtyRegions, APlainPictureChangesOnlyWhenItsPixelsDo) {
    auto dir = TestFolder("PixelLooks");
    WritePng(dir / "dot.png", 32, 32, 0x336699u, true);
    Log log;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    SdlCanvasRenderer canvas(renderer.get(), OptionsFor(dir, dir / "data").Resolved(), log);
    const Letterbox box = Letterbox::Fit(108, 192);  // a pixel is ten canvas units
    FrameDiff diff;
    std::vector<Box> regions;
    auto frame = [&](float x, float alpha, Image::Type type) {
        DrawCommand c;
        c.sprite = "dot";
        c.rect = {x, 0, 320, 320};
        c.color = {1, 1, 1, alpha};
        c.imageType = type;
        c.fillAmount = 1.f;
        std::vector<DrawCommand> commands{c};
        canvas.Prepare(commands, box);
        return diff.Compare(canvas.prepared(), canvas.CanvasBox(), regions);
    };
    struct Step {
        const char* what;
        float x, alpha;
        Image::Type type;
        FrameDiff::Outcome outcome;
    };
    const Step steps[] = {
        {"the first frame", 0, .5f, Image::Type::Simple, FrameDiff::Outcome::Full},
        {"the same again", 0, .5f, Image::Type::Simple, FrameDiff::Outcome::Unchanged},
        {"a fifth of a pixel to the right", 2, .5f, Image::Type::Simple,
         FrameDiff::Outcome::Unchanged},
        {"a fade of less than a byte", 2, .5005f, Image::Type::Simple,
         FrameDiff::Outcome::Unchanged},
        {"on to the next pixel", 6, .5005f, Image::Type::Simple, FrameDiff::Outcome::Regions},
        {"a fade of a byte", 6, .51f, Image::Type::Simple, FrameDiff::Outcome::Regions},
        {"full alpha, which copies", 6, 1.f, Image::Type::Simple, FrameDiff::Outcome::Regions},
        {"a filled picture", 6, 1.f, Image::Type::Filled, FrameDiff::Outcome::Regions},
        {"a filled picture a fifth of a pixel on", 8, 1.f, Image::Type::Filled,
         FrameDiff::Outcome::Regions},
    };
    for (const Step& s : steps) EXPECT_EQ(frame(s.x, s.alpha, s.type), s.outcome) << s.what;
}

// The scaled copies' budget follows the size the canvas is drawn at: the default window keeps
// the floor, a large one room for several of its frames.
TEST(DirtyRegions, TheScaledCopiesBudgetFollowsTheCanvasSize) {
    auto dir = TestFolder("ScaledBudget");
    Log log;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    SdlCanvasRenderer canvas(renderer.get(), OptionsFor(dir, dir / "data").Resolved(), log);
    struct Case {
        int w, h;
        size_t budget;
    };
    const Case cases[] = {
        {540, 960, CacheBudgets::kScaledPictures},
        {1080, 1920, CacheBudgets::kScaledFrames * 1080 * 1920 * 4},
        {540, 960, CacheBudgets::kScaledPictures},
    };
    for (const Case& c : cases) {
        canvas.Prepare({}, Letterbox::Fit(c.w, c.h));
        EXPECT_EQ(canvas.sprites().scaledBudget(), c.budget) << c.w << "x" << c.h;
    }
}

// Software renderers the size of the default window: one draws every frame whole, the others
// only what FrameDiff says changed, in ARGB8888 and in a window's XRGB8888. `sdlOnly`: every
// copy drawn by SDL, none blended by SdlBlend, as the reference the others must match.
struct Target {
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlCanvasRenderer> canvas;
    std::unique_ptr<SdlChangedRegions> changed;
    Target(const SdlOptions& o, Log& log, Uint32 format = SDL_PIXELFORMAT_ARGB8888,
           bool sdlOnly = false) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        canvas = std::make_unique<SdlCanvasRenderer>(renderer.get(), o, log);
        canvas->SetOutputFormat(format);
        if (!sdlOnly) canvas->SetTargetSurface(surface.get());
        changed = std::make_unique<SdlChangedRegions>(*canvas);
    }
};

// Pixels that differ in the bits of `mask` (a window's fourth byte is padding: compare colours
// there with 0x00FFFFFF).
long Differing(SDL_Surface* a, SDL_Surface* b, Uint32 mask = 0xFFFFFFFFu) {
    long n = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* pa =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        auto* pb =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) n += ((pa[x] ^ pb[x]) & mask) != 0;
    }
    return n;
}

TEST(DirtyRegions, TheGameLooksTheSameAsWhenEveryFrameIsDrawnWhole) {
    auto dir = TestFolder("DirtyRegionsGame");
    Engine e;
    headless_game::Register(e, dir / "data");
    e.scenes().LoadScene(0);
    if (!e.Get<SpriteRegistry>().Has("bg_loading"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    SdlOptions o = SdlOptions{}.Resolved();
    Target full(o, e.log(), SDL_PIXELFORMAT_ARGB8888, true), partial(o, e.log()),
        window(o, e.log(), SDL_PIXELFORMAT_RGB888);
    Letterbox box = Letterbox::Fit(540, 960);
    DrawList list;
    std::vector<Box> regions;
    int counts[3] = {0, 0, 0}, idleCounts[3] = {0, 0, 0};
    bool homeSeen = false;
    int homeFrames = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        e.StepFrame();
        list.Build(e);
        full.canvas->Draw(list.commands(), box);
        SDL_RenderFlush(full.renderer.get());
        partial.canvas->Prepare(list.commands(), box);
        auto outcome = partial.changed->Compare(regions);
        if (outcome == FrameDiff::Outcome::Full) partial.canvas->DrawPrepared(list.commands());
        if (outcome == FrameDiff::Outcome::Regions)
            partial.changed->DrawRegions(list.commands(), regions);
        SDL_RenderFlush(partial.renderer.get());
        window.canvas->Prepare(list.commands(), box);
        auto windowOutcome = window.changed->Compare(regions);
        if (windowOutcome == FrameDiff::Outcome::Full) window.canvas->DrawPrepared(list.commands());
        if (windowOutcome == FrameDiff::Outcome::Regions)
            window.changed->DrawRegions(list.commands(), regions);
        SDL_RenderFlush(window.renderer.get());
        ++counts[int(outcome)];
        auto* ui = e.FindObjectOfType<UIManager>();
        ScreenBase* home = ui ? ui->FindScreen("ScreenHome") : nullptr;
        homeSeen |= home && home->isShowing;
        if (homeSeen && ++homeFrames > 120) ++idleCounts[int(outcome)];
        long off = Differing(full.surface.get(), partial.surface.get());
        ASSERT_EQ(off, 0) << "frame " << frame << " (" << int(outcome) << ")";
        ASSERT_EQ(Differing(full.surface.get(), window.surface.get(), 0x00FFFFFFu), 0)
            << "frame " << frame << " in the window's format (" << int(windowOutcome) << ")";
    }
    ::testing::Test::RecordProperty("idle_regions", idleCounts[1]);
    ASSERT_TRUE(homeSeen);
    // The comparison covers SdlBlend's every case: the game has plain and faded copies.
    using namespace SdlBlend;
    EXPECT_EQ(full.canvas->blendedHere(kAllCases), 0);
    EXPECT_GT(partial.canvas->blendedHere(kPlainArgb), 0);
    EXPECT_GT(partial.canvas->blendedHere(kModulatedArgb), 0);
    EXPECT_GT(window.canvas->blendedHere(kPlainXrgb), 0);
    EXPECT_GT(window.canvas->blendedHere(kModulatedXrgb), 0);
    EXPECT_GT(window.canvas->stretchedHere(), 0) << "no scaled copy was stretched here";
    EXPECT_GT(counts[int(FrameDiff::Outcome::Regions)], 0);
    // Once the home screen settles, whole frames are rare: the showcase changes its picture
    // every two seconds; the rest are small moving parts.
    int idle = idleCounts[0] + idleCounts[1] + idleCounts[2];
    EXPECT_GT(idle, 300);
    EXPECT_LT(idleCounts[int(FrameDiff::Outcome::Full)] * 10, idle)
        << "unchanged " << idleCounts[0] << ", regions " << idleCounts[1] << ", full "
        << idleCounts[2];
}

}  // namespace
