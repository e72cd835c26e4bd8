// A screen shown again draws its pictures from the copies kept of them, with no decoding, and
// lays down the pixels a first drawing from the pictures does.
#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::testing;

namespace {

Uint32& At(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

struct Target {
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlCanvasRenderer> canvas;
    void Frame(const std::vector<DrawCommand>& commands) {
        canvas->Draw(commands, Letterbox::Fit(108, 192));
        SDL_RenderFlush(renderer.get());
    }
};

TEST(KeptCopies, AScreenShownAgainDrawsFromItsCopiesWithTheSamePixels) {
    auto dir = TestFolder("KeptCopies");
    {
        // A picture large enough that it is not among the pictures kept unused (2.4 MiB), with
        // every alpha across it, so a copy blended otherwise than the picture would show.
        SurfacePtr pic(SDL_CreateRGBSurfaceWithFormat(0, 800, 800, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(pic);
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 800; ++x)
                At(pic.get(), x, y) = Uint32((x + y) * 255 / 1598) << 24 | Uint32(x % 256) << 16 |
                                      Uint32(y % 256) << 8 | 0x5Au;
        ASSERT_EQ(IMG_SavePNG(pic.get(), (dir / "cell.png").string().c_str()), 0);
        WritePng(dir / "back.png", 8, 8, 0x3080C0u);
    }
    ASSERT_GT(size_t(800 * 800 * 4), CacheBudgets::kKeptSources);
    SdlOptions o = OptionsFor(dir, dir / "data").Resolved();
    // Stand-ins for the scene objects the commands come from: only compared, never read.
    static const int backObject = 0, cellObject = 0;
    auto command = [](const char* sprite, Rect r, const int* object) {
        DrawCommand c = ImageCommand(sprite, r, {1, 1, 1, 1});
        c.object = reinterpret_cast<const GameObject*>(object);
        return c;
    };
    const std::vector<DrawCommand> picker{command("back", {-540, -960, 1080, 1920}, &backObject),
                                          command("cell", {-300, -200, 370, 370}, &cellObject)};
    const std::vector<DrawCommand> elsewhere{picker[0]};

    Log log;
    Target visited, fresh;
    for (Target* t : {&visited, &fresh}) {
        t->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888));
        t->renderer.reset(SDL_CreateSoftwareRenderer(t->surface.get()));
        ASSERT_TRUE(t->renderer);
        t->canvas = std::make_unique<SdlCanvasRenderer>(t->renderer.get(), o, log);
        t->canvas->SetTargetSurface(t->surface.get());
    }
    // The picker, then long enough elsewhere that its picture goes and its copy is kept.
    for (int i = 0; i < 3; ++i) visited.Frame(picker);
    for (int i = 0; i < int(CacheBudgets::kUnusedFrames) + 5; ++i) visited.Frame(elsewhere);
    SdlSpriteCache& sprites = visited.canvas->sprites();
    ASSERT_EQ(sprites.sourceCount(), 0u) << "the pictures went unused";
    ASSERT_TRUE(sprites.HasCopy("cell", 37, 37));
    const int made = sprites.scaleCount();
    visited.Frame(picker);
    EXPECT_EQ(sprites.sourceCount(), 0u) << "the picker came back without decoding its picture";
    EXPECT_EQ(sprites.scaleCount(), made);

    // The same frame drawn by a renderer that never kept a copy: the picture at its own size,
    // stretched as it is drawn.
    fresh.Frame(elsewhere);
    fresh.Frame(picker);
    ASSERT_EQ(fresh.canvas->sprites().sourceCount(), 2u);
    long differ = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x)
            differ += At(visited.surface.get(), x, y) != At(fresh.surface.get(), x, y);
    EXPECT_EQ(differ, 0);
}

}  // namespace
