// Pictures kept in the window's own pixel format, and 1:1 copies that skip the fully
// transparent margins, must lay down the very colours the ARGB8888 pictures do.
#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Writes a w x h PNG whose pixel (x, y) is pixel(x, y) (0xAARRGGBB).
template <class F>
void WritePicture(const std::filesystem::path& file, int w, int h, F pixel) {
    // The ASSERT checks here return from this helper alone, so the calling test goes on after a
    // failed write and fails again where it needs the picture.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(s);
    // The pitch is in bytes and may include padding at the end of a row, so it is divided by the 4
    // bytes of a pixel instead of using w as the row length.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
}

// Facts must report the smallest rectangle that holds all pixels with some alpha, and whether the
// picture is opaque throughout. The pictures are asked for at their own 40 x 30, so no scaling
// blurs the edges being measured.
TEST(SdlSpriteCache, KnowsWhereAPictureIsNotFullyTransparent) {
    auto dir = TestFolder("SpriteCacheVisible");
    struct Case {
        const char* name;
        Uint32 (*pixel)(int x, int y);
        bool opaque;
        SDL_Rect visible;
    };
    // The expected rectangles follow from the pixel functions: in "margin" x runs from 5 to 30 and
    // y from 3 to 19, which is 26 x 17 at (5, 3). "onePixel" sits in the last column and row, to
    // catch a scan that stops one short. "clear" is white with zero alpha, so alpha alone decides
    // and the rectangle is empty.
    const Case cases[] = {
        {"solid", [](int, int) { return 0xFF336699u; }, true, {0, 0, 40, 30}},
        {"margin",
         [](int x, int y) { return x >= 5 && x < 31 && y >= 3 && y < 20 ? 0x80FF0000u : 0u; },
         false,
         {5, 3, 26, 17}},
        {"onePixel",
         [](int x, int y) { return x == 39 && y == 29 ? 0x40102030u : 0u; },
         false,
         {39, 29, 1, 1}},
        {"clear", [](int, int) { return 0x00FFFFFFu; }, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) WritePicture(dir / (std::string(c.name) + ".png"), 40, 30, c.pixel);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log);
    for (const Case& c : cases) {
        SdlSpriteCache::Facts f;
        ASSERT_NE(cache.Scaled(c.name, 40, 30, &f), nullptr) << c.name;
        EXPECT_EQ(f.opaque, c.opaque) << c.name;
        EXPECT_TRUE(SDL_RectEquals(&f.visible, &c.visible))
            << c.name << ": " << f.visible.x << "," << f.visible.y << " " << f.visible.w << "x"
            << f.visible.h;
    }
}

// The last argument of Scaled says whether a plain copy will draw the texture. The output format
// is used when that is true, the picture is opaque and no surface of that size was kept for
// effects; the checks below break these conditions one at a time.
TEST(SdlSpriteCache, KeepsOpaquePicturesInTheOutputFormatOnlyWhereACopyDrawsThem) {
    auto dir = TestFolder("SpriteCacheNative");
    WritePng(dir / "solid.png", 32, 32, 0x336699u);
    WritePng(dir / "half.png", 32, 32, 0x336699u, true);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    Log log;
    SdlSpriteCache cache(renderer.get(), dir, log);
    cache.SetOutputFormat(SDL_PIXELFORMAT_RGB888);
    auto format = [](SDL_Texture* t) {
        Uint32 f = 0;
        SDL_QueryTexture(t, &f, nullptr, nullptr, nullptr);
        return f;
    };
    EXPECT_EQ(format(cache.Scaled("solid", 20, 20, nullptr, true)), Uint32(SDL_PIXELFORMAT_RGB888));
    EXPECT_EQ(format(cache.Scaled("half", 20, 20, nullptr, true)), Uint32(SDL_PIXELFORMAT_ARGB8888))
        << "a picture with transparent pixels keeps its alpha";
    // Asked for by a use that needs the alpha channel, the same size comes back in ARGB8888.
    EXPECT_EQ(format(cache.Scaled("solid", 20, 20, nullptr, false)),
              Uint32(SDL_PIXELFORMAT_ARGB8888));
    // A size not used above, so the surface is made before the first texture of 24 x 24 and the
    // textures of 20 x 20 have no part in the result.
    ASSERT_NE(cache.ScaledSurface("solid", 24, 24), nullptr);
    EXPECT_EQ(format(cache.Scaled("solid", 24, 24, nullptr, true)),
              Uint32(SDL_PIXELFORMAT_ARGB8888))
        << "the pixels kept for effects stay as they are";
}

// The same pictures drawn into an ARGB8888 frame and into an XRGB8888 one (a window's), in
// every way a picture is drawn on screen (copied, tinted, faded, both; at its own size and
// stretched), and at its own size beside a plain SDL copy of the whole picture.
TEST(SdlCanvasRenderer, ColoursInTheWindowFormatAreTheColoursOfTheScreenshots) {
    auto dir = TestFolder("NativeFormatColours");
    // A gradient behind the pictures makes neighbouring pixels differ, so a blend that reads the
    // wrong place in the frame shows up as a wrong colour.
    WritePicture(dir / "back.png", 96, 96, [](int x, int y) {
        return 0xFF000000u | Uint32(x * 2) << 16 | Uint32(y * 2) << 8 | 0x40u;
    });
    WritePicture(dir / "solid.png", 64, 64,
                 [](int x, int y) { return 0xFF000000u | Uint32(x * 4) << 8 | Uint32(y * 4); });
    // Soft edges inside a fully transparent margin.
    WritePicture(dir / "soft.png", 64, 64, [](int x, int y) {
        // What is left is x from 9 to 50 and y from 6 to 57. The alpha inside varies from pixel to
        // pixel, so many blend levels are compared in one picture.
        if (x < 9 || y < 6 || x > 50 || y > 57) return 0u;
        return Uint32((x * 6 + y * 3) % 256) << 24 | 0xC08020u;
    });
    Log log;
    SdlOptions o = OptionsFor(dir, dir / "data").Resolved();
    // Members are destroyed from last to first, and the order matters: the canvas draws through
    // the renderer, and the software renderer writes into the surface, so each must go before the
    // one it uses.
    struct Target {
        SurfacePtr surface;
        RendererPtr renderer;
        std::unique_ptr<SdlCanvasRenderer> canvas;
    };
    // A frame of 108 x 192 is a tenth of the canvas in each direction, so 10 canvas units make one
    // pixel and the places below land on whole pixels.
    auto make = [&](Uint32 format) {
        Target t;
        t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, format));
        t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
        t.canvas = std::make_unique<SdlCanvasRenderer>(t.renderer.get(), o, log);
        t.canvas->SetOutputFormat(format);
        t.canvas->SetCacheEverySize(true);
        t.canvas->SetTargetSurface(t.surface.get());
        return t;
    };
    Target argb = make(SDL_PIXELFORMAT_ARGB8888), xrgb = make(SDL_PIXELFORMAT_RGB888),
           plain = make(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(argb.renderer && xrgb.renderer && plain.renderer);
    // Counts the pixels whose colours differ. Only the RGB part is compared, because the top byte
    // is alpha in one format and unused in the other.
    auto differing = [](const Target& a, const Target& b) {
        long n = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x) {
                auto at = [&](const Target& t) {
                    return static_cast<const Uint32*>(
                        t.surface->pixels)[y * (t.surface->pitch / 4) + x];
                };
                n += Rgb(at(a)) != Rgb(at(b));
            }
        return n;
    };

    auto image = ImageCommand;
    // In order: untouched, tinted, faded, tinted and faded, and almost invisible. The last has an
    // alpha of .02, or 5 of 255, where rounding differences between two ways of blending weigh the
    // most.
    const Color looks[] = {
        {1, 1, 1, 1}, {1, .5f, .25f, 1}, {1, 1, 1, .5f}, {.3f, .9f, .6f, .35f}, {1, 1, 1, .02f}};
    // The first place starts at pixel x = (-320 + 540) / 10 = 22 and y = (960 - 320) / 10 = 64.
    // The second covers 50 x 82 pixels, so its proportions differ from those of the square art.
    const Rect places[] = {
        {-320, -320, 640, 640},   // 64 x 64 pixels: a 1:1 copy of the scaled picture
        {-250, -410, 500, 820}};  // stretched
    for (const char* sprite : {"solid", "soft"})
        for (const Rect& place : places)
            for (const Color& look : looks) {
                // The opaque background fills the whole frame, so nothing from the previous look
                // remains under the next one.
                std::vector<DrawCommand> frame{
                    image("back", {-540, -960, 1080, 1920}, {1, 1, 1, 1}),
                    image(sprite, place, look)};
                for (Target* t : {&argb, &xrgb}) {
                    t->canvas->Draw(frame, Letterbox::Fit(108, 192));
                    // SDL may hold drawing commands back in a batch. The pixels are read straight
                    // from the surface, so they must be flushed first.
                    SDL_RenderFlush(t->renderer.get());
                }
                EXPECT_EQ(differing(argb, xrgb), 0)
                    << sprite << " at " << place.width << " wide, colour " << look.r << " "
                    << look.g << " " << look.b << " " << look.a;
                if (place.width != 640) continue;
                // The whole picture by hand at (22, 64), 64 x 64: what the renderer's copy must
                // match.
                plain.canvas->Draw({frame[0]}, Letterbox::Fit(108, 192));
                // The renderer has drawn the background alone; the same scaled pixels the cache
                // makes are now laid over it by SDL, with no trimming of the margins.
                SDL_Surface* pic = plain.canvas->sprites().ScaledSurface(sprite, 64, 64);
                ASSERT_TRUE(pic);
                TexturePtr tex(SDL_CreateTextureFromSurface(plain.renderer.get(), pic));
                // Adding .5 before the cast rounds to the nearest step: .5 becomes 128 and .25
                // becomes 64. Plain truncation would give 127 and 63.
                SDL_Color s{Uint8(look.r * 255 + .5f), Uint8(look.g * 255 + .5f),
                            Uint8(look.b * 255 + .5f), Uint8(look.a * 255 + .5f)};
                SDL_SetTextureColorMod(tex.get(), s.r, s.g, s.b);
                SDL_SetTextureAlphaMod(tex.get(), s.a);
                // Blending can be left out only when neither the picture nor the look lets the
                // background through. The faded "solid" and the "soft" picture with its own alpha
                // both need it.
                bool opaque = std::string(sprite) == "solid" && s.a == 255;
                SDL_SetTextureBlendMode(tex.get(),
                                        opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_Rect dst{22, 64, 64, 64};
                SDL_RenderCopy(plain.renderer.get(), tex.get(), nullptr, &dst);
                SDL_RenderFlush(plain.renderer.get());
                // The two XRGB and ARGB frames were already found equal, so comparing the ARGB one
                // with the plain copy covers both.
                EXPECT_EQ(differing(argb, plain), 0) << sprite << ", colour " << look.r << " "
                                                     << look.g << " " << look.b << " " << look.a;
            }
}

}  // namespace
