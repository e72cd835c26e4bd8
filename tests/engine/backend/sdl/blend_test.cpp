// Our blend of modulated 1:1 copies must lay down exactly SDL's pixels: every combination of
// source alpha, colour, frame colour and modulation is checked against SDL_BlitSurface, and
// random copies against SDL_RenderCopy on the software renderer, byte by byte.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlHandles.h"

using namespace engine;

namespace {

SurfacePtr MakeSurface(int w, int h, Uint32 format) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

Uint32& At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Where two frames differ first, for the failure message.
::testing::AssertionResult SameBytes(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (At(a, x, y) != At(b, x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": SDL 0x" << std::hex << At(a, x, y)
                       << ", ours 0x" << At(b, x, y);
    return ::testing::AssertionSuccess();
}

struct Scheme {
    const char* name;
    // The source pixel and the frame's for source alpha x and value y under modulation m.
    Uint32 (*src)(int x, int y, int m);
    Uint32 (*dst)(int x, int y, int m);
    SdlBlend::Mods (*mods)(int m);
};

Uint32 Mix(int x, int y, int m, int salt) {
    Uint32 h = Uint32(x * 73856093) ^ Uint32(y * 19349663) ^ Uint32(m * 83492791) ^ Uint32(salt);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

const Scheme kSchemes[] = {
    // Alpha modulated: every source alpha x frame value x modulation, per channel.
    {"alpha", [](int x, int y, int m) { return Uint32(x) << 24 | (Mix(x, y, m, 1) & 0xFFFFFF); },
     [](int, int y, int) {
         return Uint32(255 - y) << 24 | Uint32(y) << 16 | Uint32(y) << 8 | Uint32(y);
     },
     [](int m) {
         return SdlBlend::Mods{255, 255, 255, Uint8(m)};
     }},
    // Colour modulated: every source alpha x source colour x modulation, per channel.
    {"colour",
     [](int x, int y, int) {
         return Uint32(x) << 24 | Uint32(y) << 16 | Uint32(255 - y) << 8 | Uint32(y ^ 0xA5);
     },
     [](int x, int y, int m) { return Mix(x, y, m, 2); },
     [](int m) {
         return SdlBlend::Mods{Uint8(m), Uint8(m), Uint8(m), 255};
     }},
    // Both at once, each channel its own.
    {"both", [](int x, int y, int m) { return Uint32(x) << 24 | (Mix(x, y, m, 3) & 0xFFFFFF); },
     [](int x, int y, int m) { return Mix(x, y, m, 4); },
     [](int m) {
         return SdlBlend::Mods{Uint8(255 - m), Uint8(m ^ 0x3C), Uint8(m * 7), Uint8(m)};
     }},
};

}  // namespace

TEST(SdlBlend, EveryCombinationComesOutAsSdlBlendsIt) {
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_XRGB8888), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
        for (const Scheme& scheme : kSchemes) {
            SurfacePtr src = MakeSurface(256, 256, SDL_PIXELFORMAT_ARGB8888);
            SurfacePtr sdl = MakeSurface(256, 256, format);
            SurfacePtr ours = MakeSurface(256, 256, format);
            ASSERT_TRUE(src && sdl && ours);
            SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
            for (int m = 0; m < 256; ++m) {
                SdlBlend::Mods mods = scheme.mods(m);
                if (!mods.any()) continue;  // SDL takes another blitter: not ours to match
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x) {
                        At(src.get(), x, y) = scheme.src(x, y, m);
                        At(sdl.get(), x, y) = At(ours.get(), x, y) = scheme.dst(x, y, m);
                    }
                SDL_SetSurfaceColorMod(src.get(), mods.r, mods.g, mods.b);
                SDL_SetSurfaceAlphaMod(src.get(), mods.a);
                ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, sdl.get(), nullptr), 0);
                SdlBlend::Blend(src->pixels, src->pitch, ours->pixels, ours->pitch, format, 256,
                                256, mods);
                ASSERT_TRUE(SameBytes(sdl.get(), ours.get()))
                    << scheme.name << ", modulation " << m << ", "
                    << SDL_GetPixelFormatName(format);
            }
        }
    }
}

TEST(SdlBlend, RandomCopiesMatchTheSoftwareRenderer) {
    std::mt19937 rng(20261225);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_XRGB8888), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
        SurfacePtr sdl = MakeSurface(160, 120, format);
        SurfacePtr ours = MakeSurface(160, 120, format);
        RendererPtr sdlRenderer(SDL_CreateSoftwareRenderer(sdl.get()));
        RendererPtr ourRenderer(SDL_CreateSoftwareRenderer(ours.get()));
        ASSERT_TRUE(sdlRenderer && ourRenderer);
        for (int round = 0; round < 200; ++round) {
            int tw = pick(1, 90), th = pick(1, 90);
            std::vector<Uint32> pixels(size_t(tw) * size_t(th));
            for (Uint32& p : pixels) {
                p = Uint32(rng());
                // Runs of the alphas pictures have most: clear and opaque.
                if (int k = pick(0, 3); k == 0)
                    p &= 0x00FFFFFFu;
                else if (k == 1)
                    p |= 0xFF000000u;
            }
            auto texture = [&](SDL_Renderer* r) {
                TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, tw, th));
                SDL_UpdateTexture(t.get(), nullptr, pixels.data(), tw * 4);
                SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
                return t;
            };
            TexturePtr a = texture(sdlRenderer.get()), b = texture(ourRenderer.get());
            ASSERT_TRUE(a && b);
            if (round % 20 == 0) {
                // A fresh frame now and then, so copies land on copies and on plain ground.
                for (int y = 0; y < 120; ++y)
                    for (int x = 0; x < 160; ++x)
                        At(sdl.get(), x, y) = At(ours.get(), x, y) = Uint32(rng());
            }
            SdlBlend::Mods mods{Uint8(pick(0, 3) ? 255 : pick(0, 255)),
                                Uint8(pick(0, 3) ? 255 : pick(0, 255)),
                                Uint8(pick(0, 3) ? 255 : pick(0, 255)), Uint8(pick(0, 255))};
            if (!mods.any()) mods.a = 254;
            SDL_Rect src{pick(0, tw - 1), pick(0, th - 1), 0, 0};
            src.w = pick(1, tw - src.x);
            src.h = pick(1, th - src.y);
            SDL_Rect dst{pick(-40, 170), pick(-40, 130), src.w, src.h};
            SDL_Rect clip{pick(-20, 150), pick(-20, 110), pick(0, 180), pick(0, 140)};
            bool clipped = pick(0, 3) != 0;

            SDL_RenderSetClipRect(sdlRenderer.get(), clipped ? &clip : nullptr);
            SDL_SetTextureColorMod(a.get(), mods.r, mods.g, mods.b);
            SDL_SetTextureAlphaMod(a.get(), mods.a);
            ASSERT_EQ(SDL_RenderCopy(sdlRenderer.get(), a.get(), &src, &dst), 0);
            SDL_RenderFlush(sdlRenderer.get());

            SDL_Rect whole{0, 0, 160, 120};
            ASSERT_TRUE(
                SdlBlend::Copy(b.get(), src, dst, ours.get(), clipped ? clip : whole, mods));
            ASSERT_TRUE(SameBytes(sdl.get(), ours.get()))
                << "round " << round << ", " << SDL_GetPixelFormatName(format) << ": " << tw << "x"
                << th << " from " << src.x << "," << src.y << " " << src.w << "x" << src.h << " to "
                << dst.x << "," << dst.y << (clipped ? " clipped" : "");
        }
    }
}

TEST(SdlBlend, LeavesToSdlWhatItDoesNotBlendAsSdlDoes) {
    SurfacePtr frame = MakeSurface(32, 32, SDL_PIXELFORMAT_XRGB8888);
    SurfacePtr frame565 = MakeSurface(32, 32, SDL_PIXELFORMAT_RGB565);
    RendererPtr renderer(SDL_CreateSoftwareRenderer(frame.get()));
    ASSERT_TRUE(frame && frame565 && renderer);
    TexturePtr streaming(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, 16, 16));
    TexturePtr fixed(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, 16, 16));
    TexturePtr other(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STREAMING, 16, 16));
    ASSERT_TRUE(streaming && fixed && other);
    const SdlBlend::Mods faded{255, 255, 255, 128};
    const SDL_Rect all{0, 0, 16, 16}, clip{0, 0, 32, 32};
    struct Case {
        const char* what;
        SDL_Texture* texture;
        SDL_Rect src, dst;
        SDL_Surface* target;
        SdlBlend::Mods mods;
    };
    const Case cases[] = {
        {"no modulation", streaming.get(), all, all, frame.get(), SdlBlend::Mods{}},
        {"a texture that cannot be read", fixed.get(), all, all, frame.get(), faded},
        {"another source format", other.get(), all, all, frame.get(), faded},
        {"another frame format", streaming.get(), all, all, frame565.get(), faded},
        {"a rescale", streaming.get(), all, {0, 0, 20, 16}, frame.get(), faded},
        {"outside the texture", streaming.get(), {8, 8, 16, 16}, all, frame.get(), faded},
    };
    for (const Case& c : cases) {
        SDL_FillRect(c.target, nullptr, 0x123456u);
        EXPECT_FALSE(SdlBlend::Copy(c.texture, c.src, c.dst, c.target, clip, c.mods)) << c.what;
        EXPECT_EQ(At(c.target, 0, 0) & 0xFFFFu, 0x123456u & 0xFFFFu) << c.what << " drew";
    }
}
