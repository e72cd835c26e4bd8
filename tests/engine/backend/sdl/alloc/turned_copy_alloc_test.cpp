#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "engine/backend/sdl/SdlEffects.h"
#include "engine/backend/sdl/SdlHandles.h"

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

}  // namespace
