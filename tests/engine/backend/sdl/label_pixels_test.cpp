// On the software renderer a label keeps one set of pixels: the surface its effects read is a
// view of the texture it is drawn from, and the cache weighs it so.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class LabelPixels : public ::testing::Test {
protected:
    // An ASSERT here returns from SetUp at once and the test body does not run, so later lines may
    // count on what came before.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        // The software renderer draws into target's own pixels, so no window is needed, but target
        // has to outlive it.
        renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        SdlOptions options = SdlOptions{}.Resolved();
        texts = std::make_unique<SdlTextCache>(renderer.get(), options.fontPath,
                                               options.boldFontPath, log);
        if (!texts->ok()) GTEST_SKIP() << "the DejaVu fonts are not installed";
    }
    // Runs even when SetUp failed or skipped. The order is the reverse of SetUp's: textures go
    // before their renderer, the renderer before the surface it draws into, and fonts have to be
    // closed before TTF_Quit. Left to the members' destructors, all of this would come after
    // TTF_Quit.
    void TearDown() override {
        texts.reset();
        renderer.reset();
        target.reset();
        TTF_Quit();
    }
    const SdlTextCache::Rendered* Label(const std::string& text, bool wrap, float boxWidth) {
        SdlTextCache::Request r;
        r.text = text;
        r.style.fontSize = 28;
        r.style.wrap = wrap;
        r.boxWidth = boxWidth;
        r.boxHeight = 400;
        r.pixelScale = 1;
        return texts->Get(r);
    }

    Log log;
    SurfacePtr target;
    RendererPtr renderer;
    std::unique_ptr<SdlTextCache> texts;
};

TEST_F(LabelPixels, ASoftwareLabelsSurfaceIsItsTexturesOwnPixels) {
    struct Case {
        const char* text;
        bool wrap;
        float boxWidth;
    } cases[] = {
        {"Your Turn", false, 400},
        {"Select target to attack", true, 120},  // several lines
        {"x", false, 400},
    };
    size_t weighed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SdlTextCache::Rendered* made = Label(c.text, c.wrap, c.boxWidth);
        ASSERT_TRUE(made && made->texture && made->surface);
        // Locking reveals where the texture's pixels lie. Only the address and pitch are wanted,
        // so it is unlocked at once, and a surface with a copy of its own would show a different
        // address.
        void* pixels = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(made->texture.get(), nullptr, &pixels, &pitch), 0);
        SDL_UnlockTexture(made->texture.get());
        EXPECT_EQ(made->surface->pixels, pixels);
        EXPECT_EQ(made->surface->pitch, pitch);
        EXPECT_EQ(made->surface->w, made->width);
        EXPECT_EQ(made->surface->h, made->height);
        // The glyphs are there: some pixel is opaque white, and the background clear.
        const auto* px = static_cast<const Uint32*>(made->surface->pixels);
        bool ink = false;
        // The pitch is in bytes, so pitch / 4 is the pixels in a row, padding included. The search
        // stops at the first opaque white one.
        for (int i = 0; i < made->height * (pitch / 4) && !ink; ++i) ink = px[i] == 0xFFFFFFFFu;
        EXPECT_TRUE(ink);
        // In ARGB8888 the top byte is alpha, so the shift by 24 leaves just that.
        EXPECT_EQ(px[(made->height - 1) * (pitch / 4)] >> 24, 0u)
            << "the bottom left corner lies outside every glyph";
        // Width times height, not pitch: a 100 x 30 label adds 12000 bytes, and row padding is
        // left out.
        weighed += size_t(made->width) * size_t(made->height) * 4;
    }
    EXPECT_EQ(texts->bytes(), weighed) << "four bytes a pixel: one copy of each label";
}

}  // namespace
