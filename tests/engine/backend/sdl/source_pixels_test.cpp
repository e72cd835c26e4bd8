// On the software renderer a picture at its own size is kept once, in its texture, and the
// copies made from it are the ones a separate decoded surface gave.
#include <gtest/gtest.h>

#include <cstring>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Colour and alpha vary everywhere, so a shifted row or a lost alpha shows.
Uint32 Pattern(int x, int y) {
    Uint32 a = Uint32((x * 7 + y * 3) % 256), r = Uint32(x * 5 % 256), g = Uint32(y * 9 % 256),
           b = Uint32((x ^ y) & 0xFF);
    return a << 24 | r << 16 | g << 8 | b;
}

SurfacePtr Decoded(const std::filesystem::path& png) {
    SurfacePtr raw(IMG_Load(png.string().c_str()));
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Whether two ARGB8888 surfaces of one size hold the same pixels, row by row.
bool SamePixels(const SDL_Surface* a, const void* bPixels, int bPitch) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(bPixels) + y * bPitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}

// The frame a software renderer draws with `texture` copied, scaled, blended, over grey.
SurfacePtr DrawnWith(SDL_Texture* (*make)(SDL_Renderer*, SDL_Surface*, SdlSpriteCache&),
                     const std::filesystem::path& dir, SDL_Surface* decoded) {
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 96, 80, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr r(SDL_CreateSoftwareRenderer(frame.get()));
    Log log;
    SdlSpriteCache cache(r.get(), dir, log);
    SDL_Texture* t = make(r.get(), decoded, cache);  // owned by the renderer or the cache
    SDL_SetRenderDrawColor(r.get(), 90, 90, 90, 255);
    SDL_RenderClear(r.get());
    SDL_Rect same{3, 2, 70, 50}, scaled{10, 30, 80, 44};
    SDL_RenderCopy(r.get(), t, nullptr, &same);
    SDL_RenderCopy(r.get(), t, nullptr, &scaled);
    SDL_RenderPresent(r.get());
    return frame;
}

// Pictures stored in several pixel formats (with and without alpha, with a palette of greys
// or of colours), each written from the pattern.
enum class Kind { Rgba, Rgb, Grey, Palette };

SurfacePtr PatternIn(Kind kind, int w, int h) {
    Uint32 format = kind == Kind::Rgba  ? SDL_PIXELFORMAT_ARGB8888
                    : kind == Kind::Rgb ? SDL_PIXELFORMAT_RGB24
                                        : SDL_PIXELFORMAT_INDEX8;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format));
    if (!s) return nullptr;
    if (format == SDL_PIXELFORMAT_INDEX8) {
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            Uint8 v = Uint8(i);
            colours[i] = kind == Kind::Grey ? SDL_Color{v, v, v, 255}
                                            : SDL_Color{v, Uint8(255 - v), Uint8(v * 3), 255};
        }
        SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 argb = Pattern(x, y);
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            if (format == SDL_PIXELFORMAT_ARGB8888)
                reinterpret_cast<Uint32*>(row)[x] = argb;
            else if (format == SDL_PIXELFORMAT_INDEX8)
                row[x] = Uint8(argb >> 8);
            else
                SDL_memcpy(row + x * 3, &argb, 3);
        }
    SDL_SetColorKey(s.get(), SDL_TRUE, SDL_MapRGB(s->format, 0, 0, 0));
    return s;
}

class SourcePixels : public ::testing::TestWithParam<Kind> {};

TEST_P(SourcePixels, OnTheSoftwareRendererAPictureIsKeptOnceAndDrawsAsBefore) {
    auto dir = TestFolder("SpriteCacheSourcePixels" + std::to_string(int(GetParam())));
    const int w = 70, h = 50;
    {
        SurfacePtr s = PatternIn(GetParam(), w, h);
        ASSERT_TRUE(s);
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir / "pic.png").string().c_str()), 0) << IMG_GetError();
    }
    SurfacePtr decoded = Decoded(dir / "pic.png");
    ASSERT_TRUE(decoded);

    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log);
    SDL_Texture* source = cache.Source("pic");
    ASSERT_NE(source, nullptr);
    // One copy of the pixels, not a surface beside a texture.
    EXPECT_EQ(cache.sourceBytes(), size_t(w) * size_t(h) * 4);
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(source, nullptr, &pixels, &pitch), 0);
    SDL_UnlockTexture(source);
    EXPECT_TRUE(SamePixels(decoded.get(), pixels, pitch)) << "the texture holds the picture";

    // Copies made from the kept pixels: at the picture's own size (a blended blit onto a clear
    // surface) and scaled down and up (a linear stretch), as from a decoded surface of its own.
    for (auto [cw, ch] : {std::pair{w, h}, std::pair{35, 20}, std::pair{101, 77}}) {
        SurfacePtr expected(
            SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_BLEND);
        if (cw == w && ch == h)
            SDL_BlitSurface(decoded.get(), nullptr, expected.get(), nullptr);
        else
            ASSERT_EQ(SDL_SoftStretchLinear(decoded.get(), nullptr, expected.get(), nullptr), 0);
        SDL_Surface* made = cache.ScaledSurface("pic", cw, ch);
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(made->w, cw);
        EXPECT_TRUE(SamePixels(expected.get(), made->pixels, made->pitch)) << cw << "x" << ch;
    }
    // Making the copies left the picture alone.
    ASSERT_EQ(SDL_LockTexture(source, nullptr, &pixels, &pitch), 0);
    SDL_UnlockTexture(source);
    EXPECT_TRUE(SamePixels(decoded.get(), pixels, pitch));

    // Drawn 1:1 and scaled, it lays down what a texture made from the decoded surface does.
    SurfacePtr before = DrawnWith(
        [](SDL_Renderer* r, SDL_Surface* d, SdlSpriteCache&) {
            SDL_SetSurfaceBlendMode(d, SDL_BLENDMODE_BLEND);
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, d);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            return t;
        },
        dir, decoded.get());
    SurfacePtr now =
        DrawnWith([](SDL_Renderer*, SDL_Surface*, SdlSpriteCache& c) { return c.Source("pic"); },
                  dir, decoded.get());
    ASSERT_TRUE(before && now);
    EXPECT_TRUE(SamePixels(before.get(), now->pixels, now->pitch));
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPng, SourcePixels,
                         ::testing::Values(Kind::Rgba, Kind::Rgb, Kind::Grey, Kind::Palette));

}  // namespace
