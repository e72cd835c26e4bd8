// The turned copy made into kept surfaces must lay down exactly the pixels of SDL's software
// renderer's own SDL_RenderCopyExF: over angles (whole quarter turns and between), picture and
// drawn sizes (scaled up, down, cut, partly off the frame), mirrors, scale modes, blend modes,
// modulations and clips, byte by byte; and the result screen's reveal, drawn frame by frame
// both ways, must come out the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlBlend.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlEffects.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/screens/creation/result/ResultWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr int kW = 150, kH = 130;

Uint32 Scatter(int x, int y, Uint32 salt) {
    Uint32 h = Uint32(x) * 73856093u ^ Uint32(y) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

Uint32& At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

::testing::AssertionResult SameBytes(SDL_Surface* sdl, SDL_Surface* ours) {
    long n = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < sdl->h; ++y)
        for (int x = 0; x < sdl->w; ++x)
            if (At(sdl, x, y) != At(ours, x, y) && n++ == 0) {
                fx = x;
                fy = y;
            }
    if (n == 0) return ::testing::AssertionSuccess();
    char at[64];
    std::snprintf(at, sizeof at, "SDL 0x%08X, ours 0x%08X", unsigned(At(sdl, fx, fy)),
                  unsigned(At(ours, fx, fy)));
    return ::testing::AssertionFailure()
           << n << " pixels differ, first at " << fx << "," << fy << ": " << at;
}

// A software renderer on its own frame, with a streaming picture of its own.
struct Side {
    SurfacePtr frame;
    RendererPtr renderer;
    TexturePtr texture;
    Side(Uint32 format, int tw, int th) {
        frame.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
        renderer.reset(SDL_CreateSoftwareRenderer(frame.get()));
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, tw, th));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return;
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                Uint32 h = Scatter(x, y, Uint32(tw * 131 + th));
                // Every kind of alpha: clear, solid and between.
                Uint32 a = (x + y) % 5 == 0 ? 0u : (x * 7 + y) % 3 == 0 ? 255u : h >> 24;
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch)[x] =
                    a << 24 | (h & 0xFFFFFFu);
            }
        SDL_UnlockTexture(texture.get());
    }
    void Background(Uint32 salt) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) At(frame.get(), x, y) = Scatter(x, y, salt);
    }
};

struct Look {
    const char* name;
    SDL_ScaleMode scale;
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
};

struct Placement {
    const char* name;
    int tw, th;
    SDL_Rect src;
    SDL_FRect dst;
};

void Prepare(Side& s, const Look& look) {
    SDL_SetTextureScaleMode(s.texture.get(), look.scale);
    SDL_SetTextureBlendMode(s.texture.get(), look.blend);
    SDL_SetTextureColorMod(s.texture.get(), look.r, look.g, look.b);
    SDL_SetTextureAlphaMod(s.texture.get(), look.a);
}

TEST(RotatedCopy, LaysDownSdlsPixelsOverAnglesSizesMirrorsAndLooks) {
    const double angles[] = {0.5,   17.3,  45.0,   90.0,  180.0, 270.0,  -90.0,
                             -33.7, 123.4, 359.99, 720.0, 0.0,   -450.0, 1e-3};
    const SDL_RendererFlip flips[] = {SDL_FLIP_NONE, SDL_FLIP_VERTICAL, SDL_FLIP_HORIZONTAL,
                                      SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
    const Placement placements[] = {
        {"whole, 1:1", 32, 32, {0, 0, 32, 32}, {40.f, 30.f, 32.f, 32.f}},
        {"whole, odd, fractional place", 23, 17, {0, 0, 23, 17}, {61.7f, 50.2f, 23.9f, 17.4f}},
        {"scaled up", 20, 14, {0, 0, 20, 14}, {30.4f, 20.6f, 61.3f, 47.8f}},
        {"scaled down", 64, 48, {0, 0, 64, 48}, {70.f, 60.f, 29.5f, 21.2f}},
        {"cut, same size", 40, 30, {5, 3, 21, 19}, {50.f, 40.f, 21.f, 19.f}},
        {"cut and scaled", 40, 30, {7, 2, 30, 25}, {45.5f, 35.5f, 50.f, 41.f}},
        {"partly off the frame", 48, 40, {0, 0, 48, 40}, {-20.3f, 100.8f, 60.f, 50.f}},
        {"source rect past the picture", 16, 16, {8, 8, 20, 20}, {12.f, 14.f, 22.f, 22.f}},
    };
    const Look looks[] = {
        {"nearest, blended", SDL_ScaleModeNearest, SDL_BLENDMODE_BLEND, 255, 255, 255, 255},
        {"linear, faded", SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 255, 255, 255, 128},
        {"linear, tinted and faded, added", SDL_ScaleModeLinear, SDL_BLENDMODE_ADD, 200, 90, 31,
         77},
        {"best, tinted", SDL_ScaleModeBest, SDL_BLENDMODE_BLEND, 17, 250, 128, 255},
    };
    const SDL_Rect clips[] = {{0, 0, kW, kH}, {25, 18, 70, 64}};
    long drawn = 0, tried = 0;
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)})
        for (const Placement& p : placements) {
            Side sdl(format, p.tw, p.th), ours(format, p.tw, p.th);
            ASSERT_TRUE(sdl.texture && ours.texture) << SDL_GetError();
            SdlEffects::RotationScratch scratch;
            for (const Look& look : looks) {
                Prepare(sdl, look);
                Prepare(ours, look);
                for (double angle : angles)
                    for (SDL_RendererFlip flip : flips) {
                        // Every other copy clipped, shifted by one at each angle, so that every
                        // mirror meets both.
                        const SDL_Rect& clip = clips[(tried + tried / 4) % 2];
                        ++tried;
                        const bool clipped = clip.w != kW;
                        SCOPED_TRACE(std::string(p.name) + ", " + look.name + ", angle " +
                                     std::to_string(angle) + ", flip " + std::to_string(int(flip)) +
                                     (clipped ? ", clipped" : "") +
                                     (format == SDL_PIXELFORMAT_RGB888 ? ", XRGB" : ""));
                        sdl.Background(Uint32(tried));
                        ours.Background(Uint32(tried));
                        SDL_RenderSetClipRect(sdl.renderer.get(), clipped ? &clip : nullptr);
                        SDL_RenderCopyExF(sdl.renderer.get(), sdl.texture.get(), &p.src, &p.dst,
                                          angle, nullptr, flip);
                        SDL_RenderFlush(sdl.renderer.get());
                        const bool here = SdlEffects::RotatedCopy(
                            ours.renderer.get(), ours.texture.get(), p.src, p.dst, angle, flip,
                            ours.frame.get(), clip, scratch);
                        // Only a copy with neither turn nor mirror is SDL's plain one.
                        const bool plain = flip == SDL_FLIP_NONE && int(angle / 360) == angle / 360;
                        ASSERT_EQ(here, !plain);
                        if (!here) continue;
                        ++drawn;
                        ASSERT_TRUE(SameBytes(sdl.frame.get(), ours.frame.get()));
                    }
            }
        }
    EXPECT_GT(drawn, 1600);
}

// The kept surfaces hold what the last copy needed: a smaller copy afterwards must not show
// any of a bigger one's pixels (what the turn leaves out is cleared).
TEST(RotatedCopy, ASmallerTurnAfterABiggerOneShowsNothingOfIt) {
    Side sdl(SDL_PIXELFORMAT_ARGB8888, 40, 40), ours(SDL_PIXELFORMAT_ARGB8888, 40, 40);
    const Look look{"", SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 255, 255, 255, 255};
    Prepare(sdl, look);
    Prepare(ours, look);
    SdlEffects::RotationScratch scratch;
    const SDL_Rect whole{0, 0, 40, 40}, clip{0, 0, kW, kH};
    const SDL_FRect sizes[] = {
        {10, 10, 120, 110}, {50, 40, 20, 30}, {30, 30, 70, 8}, {60, 50, 9, 60}};
    int i = 0;
    for (const SDL_FRect& d : sizes)
        for (double angle : {33.0, 61.0, 90.0, 151.0}) {
            SCOPED_TRACE(i++);
            sdl.Background(7);
            ours.Background(7);
            SDL_RenderCopyExF(sdl.renderer.get(), sdl.texture.get(), &whole, &d, angle, nullptr,
                              SDL_FLIP_NONE);
            SDL_RenderFlush(sdl.renderer.get());
            ASSERT_TRUE(SdlEffects::RotatedCopy(ours.renderer.get(), ours.texture.get(), whole, d,
                                                angle, SDL_FLIP_NONE, ours.frame.get(), clip,
                                                scratch));
            ASSERT_TRUE(SameBytes(sdl.frame.get(), ours.frame.get()));
        }
}

// What is not made here is left to SDL, untouched: blending off or multiplying, a picture that
// cannot be read in place, a scaled renderer.
TEST(RotatedCopy, LeavesToSdlWhatItDoesNotMake) {
    struct Case {
        const char* what;
        SDL_BlendMode blend;
        int access;
        float scale;
    };
    const Case cases[] = {
        {"no blending", SDL_BLENDMODE_NONE, SDL_TEXTUREACCESS_STREAMING, 1.f},
        {"modulate", SDL_BLENDMODE_MOD, SDL_TEXTUREACCESS_STREAMING, 1.f},
        {"multiply", SDL_BLENDMODE_MUL, SDL_TEXTUREACCESS_STREAMING, 1.f},
        {"a static picture", SDL_BLENDMODE_BLEND, SDL_TEXTUREACCESS_STATIC, 1.f},
        {"a scaled renderer", SDL_BLENDMODE_BLEND, SDL_TEXTUREACCESS_STREAMING, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(frame.get()));
        TexturePtr texture(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, c.access, 16, 16));
        ASSERT_TRUE(texture);
        SDL_SetTextureBlendMode(texture.get(), c.blend);
        SDL_RenderSetScale(renderer.get(), c.scale, c.scale);
        SDL_FillRect(frame.get(), nullptr, 0xFF336699u);
        SdlEffects::RotationScratch scratch;
        EXPECT_FALSE(SdlEffects::RotatedCopy(renderer.get(), texture.get(), {0, 0, 16, 16},
                                             {10, 10, 16, 16}, 30.0, SDL_FLIP_NONE, frame.get(),
                                             {0, 0, kW, kH}, scratch));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ASSERT_EQ(At(frame.get(), x, y), 0xFF336699u);
    }
}

// The copy the sprite cache keeps of a picture at w x h, drawn as the canvas draws it: the whole
// picture stretched linearly into a new surface, a new streaming texture of those pixels.
TexturePtr CachedCopy(SDL_Renderer* renderer, SDL_Texture* picture, int w, int h) {
    void* pixels = nullptr;
    int pitch = 0;
    int tw = 0, th = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &tw, &th);
    if (SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) return nullptr;
    SurfacePtr view(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SoftStretchLinear(view.get(), nullptr, copy.get(), nullptr);
    SDL_UnlockTexture(picture);
    return TexturePtr(SdlBlend::ReadableTexture(renderer, copy.get()));
}

// A picture growing in and shrinking away, turning as it goes: drawn here straight from the
// picture, it lays down the pixels of its copy at each size drawn by SDL, whatever scale mode
// SDL gives new textures.
TEST(RotatedCopy, AtChangingSizesLaysDownThePixelsOfTheCopyAtEachSize) {
    struct Hint {
        const char* value;  // null: unset
        SDL_ScaleMode expected;
    };
    const Hint hints[] = {{nullptr, SDL_ScaleModeNearest},
                          {"linear", SDL_ScaleModeLinear},
                          {"1", SDL_ScaleModeLinear},
                          {"best", SDL_ScaleModeBest}};
    const Look looks[] = {
        {"blended", SDL_ScaleModeNearest, SDL_BLENDMODE_BLEND, 255, 255, 255, 255},
        {"faded", SDL_ScaleModeNearest, SDL_BLENDMODE_BLEND, 255, 255, 255, 140},
        {"tinted and faded, added", SDL_ScaleModeNearest, SDL_BLENDMODE_ADD, 230, 120, 40, 90},
    };
    const SDL_Rect clips[] = {{0, 0, kW, kH}, {20, 25, 80, 70}};
    // Up from a few pixels past the picture's own size (drawn elsewhere) and back down, never
    // the same size twice in a row, odd and even, wider and taller.
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 14; ++i) sizes.push_back({3 + i * 9, 2 + i * 8});
    for (int i = 13; i >= 0; --i) sizes.push_back({5 + i * 8, 4 + i * 9});
    const char* kept = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    const std::string restore = kept ? kept : "";
    long drawn = 0;
    for (const Hint& hint : hints)
        for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)}) {
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, hint.value);
            ASSERT_EQ(SdlEffects::NewTextureScaleMode(), hint.expected);
            Side sdl(format, 48, 40), ours(format, 48, 40);
            ASSERT_TRUE(sdl.texture && ours.texture) << SDL_GetError();
            SdlEffects::RotationScratch scratch;
            int step = 0;
            for (const Look& look : looks)
                for (auto [w, h] : sizes) {
                    ++step;
                    const double angle = -7.5 * step - 0.25;
                    const SDL_RendererFlip flip = step % 5 == 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
                    const SDL_Rect& clip = clips[step % 3 == 0];
                    // Where the canvas puts it: whole or fractional, a pixel more or less.
                    const SDL_FRect dst{60.f - w / 2.f + (step % 4) * 0.3f,
                                        55.f - h / 2.f - (step % 3) * 0.45f,
                                        float(w) + (step % 3 - 1) * 0.6f,
                                        float(h) + (step % 2) * 0.7f};
                    SCOPED_TRACE(std::string(hint.value ? hint.value : "no hint") + ", " +
                                 look.name + ", " + std::to_string(w) + "x" +
                                 std::to_string(h) + ", step " + std::to_string(step) +
                                 (format == SDL_PIXELFORMAT_RGB888 ? ", XRGB" : ""));
                    sdl.Background(Uint32(step));
                    ours.Background(Uint32(step));
                    TexturePtr copy = CachedCopy(sdl.renderer.get(), sdl.texture.get(), w, h);
                    ASSERT_TRUE(copy) << SDL_GetError();
                    SDL_ScaleMode made = SDL_ScaleModeNearest;
                    SDL_GetTextureScaleMode(copy.get(), &made);
                    ASSERT_EQ(made, hint.expected);
                    SDL_SetTextureBlendMode(copy.get(), look.blend);
                    SDL_SetTextureColorMod(copy.get(), look.r, look.g, look.b);
                    SDL_SetTextureAlphaMod(copy.get(), look.a);
                    const SDL_Rect src{0, 0, w, h};
                    SDL_RenderSetClipRect(sdl.renderer.get(), clip.w != kW ? &clip : nullptr);
                    SDL_RenderCopyExF(sdl.renderer.get(), copy.get(), &src, &dst, angle, nullptr,
                                      flip);
                    SDL_RenderFlush(sdl.renderer.get());
                    const SdlEffects::Look as{look.blend, SdlEffects::NewTextureScaleMode(),
                                              look.r, look.g, look.b, look.a};
                    ASSERT_TRUE(SdlEffects::RotatedCopyAtSize(
                        ours.renderer.get(), ours.texture.get(), w, h, as, true, src, dst, angle,
                        flip, ours.frame.get(), clip, scratch));
                    ++drawn;
                    ASSERT_TRUE(SameBytes(sdl.frame.get(), ours.frame.get()));
                }
        }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kept ? restore.c_str() : nullptr);
    EXPECT_EQ(drawn, long(std::size(hints) * 2 * std::size(looks) * sizes.size()));
}

// The stretch kept from the last copy is reused only for the same picture at the same size: two
// pictures turning in turn at one size, and one of them at two sizes, each lay down their own
// copy's pixels.
TEST(RotatedCopy, AtASizeTheKeptStretchServesOnlyTheSamePictureAtTheSameSize) {
    Side sdl(SDL_PIXELFORMAT_ARGB8888, 40, 36), ours(SDL_PIXELFORMAT_ARGB8888, 40, 36);
    ASSERT_TRUE(sdl.texture && ours.texture);
    // A second picture on each side: the first one's pixels, shifted.
    auto second = [](Side& s) {
        TexturePtr t(SDL_CreateTexture(s.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, 40, 36));
        void* to = nullptr;
        int pitch = 0;
        SDL_LockTexture(t.get(), nullptr, &to, &pitch);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 40; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + y * pitch)[x] =
                    Scatter(x + 3, y, 99) | ((x + y) % 4 ? 0xFF000000u : 0u);
        SDL_UnlockTexture(t.get());
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        return t;
    };
    TexturePtr other[2] = {second(sdl), second(ours)};
    SDL_SetTextureBlendMode(sdl.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(ours.texture.get(), SDL_BLENDMODE_BLEND);
    struct Copy {
        int which;  // 0: the first picture, 1: the second
        int w, h;
    };
    const Copy copies[] = {{0, 30, 22}, {0, 30, 22}, {1, 30, 22}, {0, 30, 22},
                           {0, 31, 22}, {0, 30, 22}, {1, 30, 22}, {1, 30, 22}};
    const char* names[] = {"first", "second"};
    const SDL_Rect clip{0, 0, kW, kH};
    SdlEffects::RotationScratch scratch;
    int step = 0;
    for (const Copy& c : copies) {
        SCOPED_TRACE("copy " + std::to_string(step));
        const double angle = 21.0 + 13.0 * step++;
        const SDL_Rect src{0, 0, c.w, c.h};
        const SDL_FRect dst{50.5f, 40.25f, float(c.w), float(c.h)};
        sdl.Background(5);
        ours.Background(5);
        TexturePtr copy = CachedCopy(sdl.renderer.get(),
                                     c.which ? other[0].get() : sdl.texture.get(), c.w, c.h);
        ASSERT_TRUE(copy);
        SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(sdl.renderer.get(), copy.get(), &src, &dst, angle, nullptr,
                          SDL_FLIP_NONE);
        SDL_RenderFlush(sdl.renderer.get());
        SDL_Texture* picture = c.which ? other[1].get() : ours.texture.get();
        ASSERT_TRUE(SdlEffects::RotatedCopyAtSize(
            ours.renderer.get(), picture, c.w, c.h, SdlEffects::Look{}, true, src, dst, angle,
            SDL_FLIP_NONE, ours.frame.get(), clip, scratch, names[c.which]));
        ASSERT_TRUE(SameBytes(sdl.frame.get(), ours.frame.get()));
    }
}

// What the copy at a size is not made from a stretch for is left to the copy: the picture's own
// size (the cache blits it), and an opaque copy at full alpha (the canvas copies it unblended).
TEST(RotatedCopy, AtASizeLeavesToTheCopyWhatIsNotAStretchOrIsDrawnUnblended) {
    Side side(SDL_PIXELFORMAT_RGB888, 32, 24);
    ASSERT_TRUE(side.texture);
    SdlEffects::RotationScratch scratch;
    const SdlEffects::Look look{};
    const SDL_Rect clip{0, 0, kW, kH};
    auto draw = [&](int w, int h, bool opaqueIsCopied) {
        side.Background(3);
        const SDL_Rect src{0, 0, w, h};
        const SDL_FRect dst{40.f, 30.f, float(w), float(h)};
        return SdlEffects::RotatedCopyAtSize(side.renderer.get(), side.texture.get(), w, h, look,
                                             opaqueIsCopied, src, dst, 33.0, SDL_FLIP_NONE,
                                             side.frame.get(), clip, scratch);
    };
    auto untouched = [&] {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (At(side.frame.get(), x, y) != Scatter(x, y, 3)) return false;
        return true;
    };
    EXPECT_FALSE(draw(32, 24, false));
    EXPECT_TRUE(untouched());
    // The scattered picture has clear pixels: blended, whatever the alpha.
    EXPECT_TRUE(draw(50, 40, true));
    EXPECT_FALSE(untouched());
    // Made opaque all over.
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(side.texture.get(), nullptr, &pixels, &pitch), 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch)[x] |= 0xFF000000u;
    SDL_UnlockTexture(side.texture.get());
    EXPECT_FALSE(draw(50, 40, true));
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(draw(50, 40, false));
    EXPECT_FALSE(untouched());
}

// The reveal as a player sees it: every frame drawn by SDL alone and with the turns made here
// comes out the same, and the swirl's turns were made here.
TEST(RotatedCopy, TheRevealLooksTheSameFrameByFrame) {
    auto dir = TestFolder("RotatedReveal");
    ResultWorld w(dir / "data");
    if (!w.world.engine.Get<SpriteRegistry>().Has("fx_swirl"))
        GTEST_SKIP() << "the generated art is not built (target game_art)";
    ASSERT_TRUE(w.HomeShowing());
    Log& log = w.world.engine.log();
    SdlOptions o = SdlOptions{}.Resolved();
    struct Frame {
        SurfacePtr surface;
        RendererPtr renderer;
        std::unique_ptr<SdlCanvasRenderer> canvas;
        Frame(const SdlOptions& o, Log& log, bool here) {
            surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
            renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
            canvas = std::make_unique<SdlCanvasRenderer>(renderer.get(), o, log);
            canvas->SetOutputFormat(SDL_PIXELFORMAT_RGB888);
            if (here) canvas->SetTargetSurface(surface.get());
        }
    } sdl(o, log, false), ours(o, log, true);
    Letterbox box = Letterbox::Fit(540, 960);
    DrawList list;
    ASSERT_NE(w.ShowResult(1, 2), nullptr);
    // Six seconds: the swirl grows in after the animals merge (1.5 s), turns, and shrinks away
    // before the creature shows (5.5 s).
    for (int frame = 0; frame < 360; ++frame) {
        w.world.Frames(1);
        list.Build(w.world.engine);
        sdl.canvas->Draw(list.commands(), box);
        SDL_RenderFlush(sdl.renderer.get());
        ours.canvas->Draw(list.commands(), box);
        SDL_RenderFlush(ours.renderer.get());
        SCOPED_TRACE("frame " + std::to_string(frame));
        SDL_Surface* a = sdl.surface.get();
        SDL_Surface* b = ours.surface.get();
        long off = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) off += ((At(a, x, y) ^ At(b, x, y)) & 0xFFFFFFu) != 0;
        ASSERT_EQ(off, 0);
    }
    EXPECT_EQ(sdl.canvas->rotatedHere(), 0);
    EXPECT_GT(ours.canvas->rotatedHere(), 200) << "the swirl was not turned here";
    // The swirl growing and shrinking was drawn from its picture rather than from a copy made at
    // each size it came back to (all but those it had upright, half turned).
    EXPECT_LE(ours.canvas->sprites().scaleCount() + 5, sdl.canvas->sprites().scaleCount());
}

}  // namespace
