#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlBlitStrategy.h"
#include "engine/backend/sdl/SdlEffects.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Log.h"

// SDL's own allocations, counted through the memory functions handed to it before anything of
// SDL runs in this program.
namespace {
std::atomic<long> g_sdl{0};
void* SdlMalloc(size_t size) {
    g_sdl.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* SdlCalloc(size_t count, size_t size) {
    g_sdl.fetch_add(1, std::memory_order_relaxed);
    return std::calloc(count, size);
}
void* SdlRealloc(void* p, size_t size) {
    g_sdl.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(p, size);
}
void SdlFree(void* p) {
    std::free(p);
}
const bool g_sdlCounted = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;

using namespace engine;

// The swirl's case: a picture turned a little more each frame, scaled down from its own size,
// faded in and out. Once the kept surfaces have grown to the largest copy, the turns made here
// make SDL allocate nothing (and they make no allocation of their own); SDL's own turn of the
// same copies allocates for every one.
TEST(TurnedCopyAllocations, NoneOnceTheKeptSurfacesHaveGrown) {
    ASSERT_TRUE(g_sdlCounted);
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 320, 320, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(frame.get()));
    TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, 200, 200));
    ASSERT_TRUE(texture) << SDL_GetError();
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const SDL_Rect src{0, 0, 200, 200}, clip{0, 0, 320, 320};
    SdlEffects::RotationScratch scratch;
    auto copy = [&](int i, bool here) {
        const float size = 150.f + float(i % 40);
        const SDL_FRect dst{160.f - size / 2, 160.f - size / 2, size, size};
        SDL_SetTextureAlphaMod(texture.get(), Uint8(i % 2 ? 255 : 128 + i % 100));
        if (here)
            return SdlEffects::RotatedCopy(renderer.get(), texture.get(), src, dst, -3.0 * i - 1.5,
                                           SDL_FLIP_NONE, frame.get(), clip, scratch);
        SDL_RenderCopyExF(renderer.get(), texture.get(), &src, &dst, -3.0 * i - 1.5, nullptr,
                          SDL_FLIP_NONE);
        return SDL_RenderFlush(renderer.get()) == 0;
    };
    // The same copies once first, so that what is kept has grown to the largest.
    for (int i = 0; i < 240; ++i) ASSERT_TRUE(copy(i, true));
    const long sdlBefore = g_sdl.load();
    bool ok = true;
    for (int i = 0; i < 240; ++i) ok = copy(i, true) && ok;
    EXPECT_TRUE(ok);
    EXPECT_EQ(g_sdl.load() - sdlBefore, 0);

    // The same copies through SDL, for the comparison: it makes and frees its surfaces.
    const long sdlTurns = g_sdl.load();
    for (int i = 0; i < 240; ++i) ASSERT_TRUE(copy(i, false));
    EXPECT_GE(g_sdl.load() - sdlTurns, 240);
}

// A picture growing in and shrinking away, as the swirl and the plate do at the start and end
// of the reveal, drawn as from its copy at each size: turned, and mirrored (half a turn). Once what is kept has grown to the largest size, a whole show of it makes SDL allocate
// nothing; making the copy at each size, as the sprite cache does, allocates for every size.
TEST(TurnedCopyAllocations, NoneAtGrowingAndShrinkingSizesOnceTheKeptSurfacesHaveGrown) {
    ASSERT_TRUE(g_sdlCounted);
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 320, 320, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(frame.get()));
    TexturePtr picture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, 300, 300));
    ASSERT_TRUE(picture) << SDL_GetError();
    {
        // Clear at the corners, as a round picture is: every copy is blended.
        void* pixels = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(picture.get(), nullptr, &pixels, &pitch), 0);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch)[x] =
                    (x - 150) * (x - 150) + (y - 150) * (y - 150) < 150 * 150 ? 0xFF8040C0u : 0;
        SDL_UnlockTexture(picture.get());
    }
    Log log;
    SdlBlitStrategy blits(renderer.get(), false, log);
    blits.SetTargetSurface(frame.get());
    ASSERT_NE(blits.cases(), 0u);
    // Two seconds: grows over the first, shrinks over the second.
    auto sizeAt = [](int i) { return 10 + (i < 60 ? i : 119 - i) * 4; };
    auto show = [&] {
        bool ok = true;
        for (int i = 0; i < 120; ++i) {
            const int s = sizeAt(i);
            const SDL_Rect src{0, 0, s, s};
            const SDL_Color faded{255, 255, 255, Uint8(120 + i)};
            const float at = 160.f - float(s) / 2;
            const SDL_FRect dst{at + 0.3f, at - 0.2f, float(s) + 0.4f, float(s)};
            const SDL_Rect whole{int(at), int(at), s, s};
            const bool before = ok;
            if (i % 2 == 0)
                ok = blits.BlitRotatedAtSize(picture.get(), s, s, faded, SDL_BLENDMODE_BLEND, true,
                                             src, dst, -5.0 * i - 2.5, SDL_FLIP_NONE, nullptr,
                                             "round") &&
                     ok;
            else
                ok = blits.BlitRotatedAtSize(
                         picture.get(), s, s, faded, SDL_BLENDMODE_BLEND, true, src,
                         {float(whole.x), float(whole.y), float(s), float(s)}, 0,
                         SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), nullptr,
                         "round") &&
                     ok;
            if (before && !ok) ADD_FAILURE() << "copy " << i << " at " << s << " px not made here";
        }
        return ok;
    };
    ASSERT_TRUE(show());
    const long sdlBefore = g_sdl.load();
    EXPECT_TRUE(show());
    EXPECT_EQ(g_sdl.load() - sdlBefore, 0);
    EXPECT_EQ(blits.rotatedHere(), 240);

    // A copy at each size, as the cache makes one, for the comparison.
    const long perSize = g_sdl.load();
    for (int i = 0; i < 120; ++i) {
        const int s = sizeAt(i);
        SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, s, s, 32, SDL_PIXELFORMAT_ARGB8888));
        TexturePtr texture(SdlBlend::ReadableTexture(renderer.get(), copy.get()));
        ASSERT_TRUE(texture);
    }
    EXPECT_GE(g_sdl.load() - perSize, 120 * 3);
}

}  // namespace
