// Our blend of 1:1 copies, modulated or not, must lay down exactly SDL's pixels: every
// combination of source alpha, colour, frame colour and modulation is checked against
// SDL_BlitSurface, and random copies against SDL_RenderCopy on the software renderer, byte by
// byte. The check the renderer runs at set-up must find what differs, and the renderer must
// then leave that to SDL.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::testing;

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
    Uint32 h = Uint32(x) * 73856093u ^ Uint32(y) * 19349663u ^ Uint32(m) * 83492791u ^ Uint32(salt);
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
    // No modulation (SDL's other arithmetic), with m the source alpha: every source alpha x
    // source value x frame value, in each channel and in the frame's top byte.
    {"unmodulated",
     [](int x, int, int m) {
         return Uint32(m) << 24 | Uint32(x) << 16 | Uint32(255 - x) << 8 | Uint32(x ^ 0xA5);
     },
     [](int, int y, int) {
         return Uint32(y) << 24 | Uint32(y) << 16 | Uint32(y ^ 0x55) << 8 | Uint32(255 - y);
     },
     [](int) { return SdlBlend::Mods{}; }},
};

// Two 160 x 120 frames of one format, each under a software renderer: one drawn by SDL alone,
// one by SdlBlend where it can, to compare.
struct FramePair {
    SurfacePtr sdl, ours;
    RendererPtr sdlRenderer, ourRenderer;
    explicit FramePair(Uint32 format)
        : sdl(MakeSurface(160, 120, format)),
          ours(MakeSurface(160, 120, format)),
          sdlRenderer(SDL_CreateSoftwareRenderer(sdl.get())),
          ourRenderer(SDL_CreateSoftwareRenderer(ours.get())) {}
};

// Modulations as copies have them: a third unmodulated, as most pictures are drawn, the rest
// faded and now and then tinted.
template <class Pick>
SdlBlend::Mods RandomMods(Pick& pick) {
    SdlBlend::Mods mods{Uint8(pick(0, 3) ? 255 : pick(0, 255)),
                        Uint8(pick(0, 3) ? 255 : pick(0, 255)),
                        Uint8(pick(0, 3) ? 255 : pick(0, 255)), Uint8(pick(0, 255))};
    if (pick(0, 2) == 0) mods = {};
    return mods;
}

// A part of a tw x th picture, at least a pixel.
template <class Pick>
SDL_Rect RandomPart(Pick& pick, int tw, int th) {
    SDL_Rect r{pick(0, tw - 1), pick(0, th - 1), 0, 0};
    r.w = pick(1, tw - r.x);
    r.h = pick(1, th - r.y);
    return r;
}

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
        FramePair pair(format);
        auto& [sdl, ours, sdlRenderer, ourRenderer] = pair;
        ASSERT_TRUE(sdlRenderer && ourRenderer);
        for (int round = 0; round < 200; ++round) {
            int tw = pick(1, 90), th = pick(1, 90);
            std::vector<Uint32> pixels(size_t(tw) * size_t(th));
            // Runs of the alphas pictures have most, clear and opaque, between mixed ones.
            for (size_t i = 0; i < pixels.size();) {
                int kind = pick(0, 3);
                for (int run = pick(1, 12); run > 0 && i < pixels.size(); --run, ++i) {
                    Uint32& p = pixels[i];
                    p = Uint32(rng());
                    if (kind == 0)
                        p &= 0x00FFFFFFu;
                    else if (kind == 1)
                        p |= 0xFF000000u;
                }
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
            SdlBlend::Mods mods = RandomMods(pick);
            SDL_Rect src = RandomPart(pick, tw, th);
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

// Scaled copies as particles and not-yet-cached sizes make them: stretched linearly and
// blended, they come out as SDL's software renderer makes them; a copy the clip or the frame
// cuts is refused (SDL cuts its source in proportion), and SDL then draws it.
TEST(SdlBlend, ScaledCopiesInsideTheClipMatchTheSoftwareRenderer) {
    std::mt19937 rng(1225);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    SdlBlend::StretchScratch scratch;
    int stretched = 0, refused = 0;
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_XRGB8888), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
        FramePair pair(format);
        auto& [sdl, ours, sdlRenderer, ourRenderer] = pair;
        ASSERT_TRUE(sdlRenderer && ourRenderer);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                At(sdl.get(), x, y) = At(ours.get(), x, y) = Uint32(rng());
        for (int round = 0; round < 300; ++round) {
            int tw = pick(1, 96), th = pick(1, 96);
            std::vector<Uint32> pixels(size_t(tw) * size_t(th));
            for (Uint32& p : pixels) p = Uint32(rng());
            auto texture = [&](SDL_Renderer* r) {
                TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, tw, th));
                SDL_UpdateTexture(t.get(), nullptr, pixels.data(), tw * 4);
                SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
                return t;
            };
            TexturePtr a = texture(sdlRenderer.get()), b = texture(ourRenderer.get());
            ASSERT_TRUE(a && b);
            SdlBlend::Mods mods = RandomMods(pick);
            SDL_Rect src = RandomPart(pick, tw, th);
            // Smaller (particles), larger, and now and then the same size on one side.
            SDL_Rect dst{0, 0, pick(1, 100), pick(1, 100)};
            if (pick(0, 4) == 0) dst.w = src.w;
            dst.x = pick(-20, 170 - dst.w);
            dst.y = pick(-20, 130 - dst.h);
            SDL_Rect clip{pick(0, 60), pick(0, 40), pick(40, 160), pick(40, 120)};
            bool clipped = pick(0, 1) != 0;

            SDL_Rect whole{0, 0, 160, 120};
            bool done = SdlBlend::StretchCopy(b.get(), src, dst, ours.get(), clipped ? clip : whole,
                                              mods, SdlBlend::kAllCases, scratch);
            SDL_Rect area = clipped ? clip : whole, inside;
            SDL_IntersectRect(&area, &whole, &area);
            bool within = SDL_IntersectRect(&dst, &area, &inside) && SDL_RectEquals(&inside, &dst);
            ASSERT_EQ(done, within) << "round " << round;
            SDL_RenderSetClipRect(sdlRenderer.get(), clipped ? &clip : nullptr);
            SDL_SetTextureColorMod(a.get(), mods.r, mods.g, mods.b);
            SDL_SetTextureAlphaMod(a.get(), mods.a);
            ASSERT_EQ(SDL_RenderCopy(sdlRenderer.get(), a.get(), &src, &dst), 0);
            SDL_RenderFlush(sdlRenderer.get());
            if (!done) {
                // Drawn by SDL on our side too, as the renderer does.
                ++refused;
                SDL_RenderSetClipRect(ourRenderer.get(), clipped ? &clip : nullptr);
                SDL_SetTextureColorMod(b.get(), mods.r, mods.g, mods.b);
                SDL_SetTextureAlphaMod(b.get(), mods.a);
                ASSERT_EQ(SDL_RenderCopy(ourRenderer.get(), b.get(), &src, &dst), 0);
                SDL_RenderFlush(ourRenderer.get());
            } else {
                ++stretched;
            }
            ASSERT_TRUE(SameBytes(sdl.get(), ours.get()))
                << "round " << round << ", " << SDL_GetPixelFormatName(format) << ": " << tw << "x"
                << th << " from " << src.x << "," << src.y << " " << src.w << "x" << src.h << " to "
                << dst.x << "," << dst.y << " " << dst.w << "x" << dst.h
                << (clipped ? " clipped" : "");
        }
    }
    EXPECT_GT(stretched, 100);
    EXPECT_GT(refused, 50);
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
        unsigned cases = SdlBlend::kAllCases;
    };
    const unsigned all4 = SdlBlend::kAllCases;
    const Case cases[] = {
        {"an unmodulated case left to SDL", streaming.get(), all, all, frame.get(),
         SdlBlend::Mods{}, all4 & ~SdlBlend::kPlainXrgb},
        {"a modulated case left to SDL", streaming.get(), all, all, frame.get(), faded,
         all4 & ~SdlBlend::kModulatedXrgb},
        {"a texture that cannot be read", fixed.get(), all, all, frame.get(), faded},
        {"another source format", other.get(), all, all, frame.get(), faded},
        {"another frame format", streaming.get(), all, all, frame565.get(), faded},
        {"another frame format, unmodulated", streaming.get(), all, all, frame565.get(),
         SdlBlend::Mods{}},
        {"a rescale", streaming.get(), all, {0, 0, 20, 16}, frame.get(), faded},
        {"outside the texture", streaming.get(), {8, 8, 16, 16}, all, frame.get(), faded},
    };
    for (const Case& c : cases) {
        SDL_FillRect(c.target, nullptr, 0x123456u);
        EXPECT_FALSE(SdlBlend::Copy(c.texture, c.src, c.dst, c.target, clip, c.mods, c.cases))
            << c.what;
        EXPECT_EQ(At(c.target, 0, 0) & 0xFFFFu, 0x123456u & 0xFFFFu) << c.what << " drew";
    }
}

namespace {

// Sets the check's fault for one test and clears it after.
struct CheckFault {
    explicit CheckFault(unsigned cases) { SdlBlend::SetCheckFaultForTests(cases); }
    ~CheckFault() { SdlBlend::SetCheckFaultForTests(0); }
};

}  // namespace

TEST(SdlBlend, TheCheckKeepsExactlyTheCasesThatComeOutAsSdlBlendsThem) {
    using namespace SdlBlend;
    const unsigned faults[] = {0,
                               kPlainXrgb,
                               kPlainArgb,
                               kModulatedXrgb,
                               kModulatedArgb,
                               kPlainXrgb | kModulatedArgb,
                               kAllCases};
    for (unsigned fault : faults) {
        CheckFault guard(fault);
        EXPECT_EQ(Check(), kAllCases & ~fault) << "fault " << fault;
    }
}

// A renderer whose check finds a case blended otherwise leaves exactly that case to SDL, says
// so once in the log, and still lays down SDL's pixels; the others it keeps blending itself.
TEST(SdlBlend, ARendererLeavesToSdlTheCasesItsCheckFindsDifferent) {
    using namespace SdlBlend;
    auto dir = TestFolder("BlendCheck");
    {
        // Soft edges: every alpha from clear to opaque across the picture.
        SurfacePtr pic(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(pic);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                At(pic.get(), x, y) = Uint32((x * 40 + y) * 255 / 1599) << 24 |
                                      Uint32(x * 6) << 16 | Uint32(y * 6) << 8 | 0x5Au;
        ASSERT_EQ(IMG_SavePNG(pic.get(), (dir / "soft.png").string().c_str()), 0);
        WritePng(dir / "back.png", 8, 8, 0x3080C0u);
    }
    SdlOptions o = OptionsFor(dir, dir / "data").Resolved();
    auto image = ImageCommand;
    // 108 x 192 pixels; the soft picture at 40 x 40, plain and faded.
    const std::vector<DrawCommand> frame{image("back", {-540, -960, 1080, 1920}, {1, 1, 1, 1}),
                                         image("soft", {-400, -400, 400, 400}, {1, 1, 1, 1}),
                                         image("soft", {0, 0, 400, 400}, {1, .5f, 1, .6f})};
    struct Case {
        unsigned fault;
        Uint32 format;
    };
    const Case cases[] = {{0, SDL_PIXELFORMAT_RGB888},
                          {kPlainXrgb, SDL_PIXELFORMAT_RGB888},
                          {kModulatedXrgb, SDL_PIXELFORMAT_RGB888},
                          {kPlainArgb, SDL_PIXELFORMAT_ARGB8888},
                          {kModulatedArgb | kPlainArgb, SDL_PIXELFORMAT_ARGB8888},
                          {kPlainArgb, SDL_PIXELFORMAT_RGB888}};
    for (const Case& c : cases) {
        CheckFault guard(c.fault);
        Log log;
        struct Target {
            SurfacePtr surface;
            RendererPtr renderer;
            std::unique_ptr<SdlCanvasRenderer> canvas;
        } sdlOnly, ours;
        for (Target* t : {&sdlOnly, &ours}) {
            t->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, c.format));
            t->renderer.reset(SDL_CreateSoftwareRenderer(t->surface.get()));
            ASSERT_TRUE(t->renderer);
            t->canvas = std::make_unique<SdlCanvasRenderer>(t->renderer.get(), o, log);
            t->canvas->SetOutputFormat(c.format);
            t->canvas->SetCacheEverySize(true);
        }
        ours.canvas->SetTargetSurface(ours.surface.get());
        EXPECT_EQ(ours.canvas->blendCases(), kAllCases & ~c.fault);
        for (Target* t : {&sdlOnly, &ours}) {
            t->canvas->Draw(frame, Letterbox::Fit(108, 192));
            SDL_RenderFlush(t->renderer.get());
        }
        unsigned plain = CaseOf(c.format, {}), modulated = CaseOf(c.format, {255, 255, 255, 1});
        for (unsigned which : {plain, modulated}) {
            if (c.fault & which)
                EXPECT_EQ(ours.canvas->blendedHere(which), 0) << CaseName(which) << " drawn here";
            else
                EXPECT_GT(ours.canvas->blendedHere(which), 0) << CaseName(which) << " left to SDL";
        }
        long differ = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x)
                differ += Rgb(At(sdlOnly.surface.get(), x, y)) != Rgb(At(ours.surface.get(), x, y));
        EXPECT_EQ(differ, 0) << "fault " << c.fault;
        // Two renderers set up, each with its one line when anything is left to SDL.
        EXPECT_EQ(log.Count("Drawing: SDL blends"), c.fault ? 2 : 0) << "fault " << c.fault;
        for (unsigned one = 1; one & kAllCases; one <<= 1)
            EXPECT_EQ(log.Contains(LogLevel::Info, CaseName(one)), (c.fault & one) != 0)
                << CaseName(one) << ", fault " << c.fault;
    }
}
