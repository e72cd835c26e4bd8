/*
 * Checks the choice of renderer in three steps: telling software OpenGL from a GPU by its name
 * string, parsing the option's word, and creating a renderer for a hidden window. Only the last
 * needs SDL video, which it starts and stops itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlRendererChoice.h"

using engine::SdlOptions;
using engine::SdlRendererChoice;

namespace {

TEST(SdlRendererChoice, TellsSoftwareRasterisersFromGpus) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // LLVM in the name decides nothing: the Radeon string has it too and is a GPU, while llvmpipe
    // is not. An empty name counts as not software.
    for (const Case& c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
          Case{"Mesa X11 Software Rasterizer", true}, Case{"SwiftShader Device (Subzero)", true},
          Case{"GDI Generic", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"", false}})
        EXPECT_EQ(SdlRendererChoice::IsSoftwareRasteriser(c.glRenderer), c.software)
            << c.glRenderer;
}

TEST(SdlRendererChoice, ParsesTheThreeKindsOnly) {
    // Starts on something other than Auto, so the first check sees a real write.
    SdlOptions::Renderer r = SdlOptions::Renderer::Accelerated;
    EXPECT_TRUE(SdlRendererChoice::Parse("auto", r));
    EXPECT_EQ(r, SdlOptions::Renderer::Auto);
    EXPECT_TRUE(SdlRendererChoice::Parse("software", r));
    EXPECT_EQ(r, SdlOptions::Renderer::Software);
    EXPECT_TRUE(SdlRendererChoice::Parse("accelerated", r));
    EXPECT_EQ(r, SdlOptions::Renderer::Accelerated);
    // Case matters, and a refused word leaves r at the Accelerated parsed just before.
    EXPECT_FALSE(SdlRendererChoice::Parse("Software", r));
    EXPECT_FALSE(SdlRendererChoice::Parse("", r));
    EXPECT_EQ(r, SdlOptions::Renderer::Accelerated);
}

// The offscreen driver has no GPU: auto must settle on the software renderer with the
// framebuffer kept away from OpenGL.
TEST(SdlRendererChoice, AutoOnADriverWithoutAGpuPicksTheSoftwareRenderer) {
    engine::testing::UseOffscreenVideo();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Starts at the opposite of the value expected below, so the final 0 cannot be a leftover.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    SDL_Window* w = SDL_CreateWindow("t", 0, 0, 54, 96, SDL_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    SdlRendererChoice::Result r = SdlRendererChoice::Create(w, SdlOptions::Renderer::Auto);
    ASSERT_NE(r.renderer, nullptr);
    EXPECT_TRUE(r.software);
    EXPECT_NE(r.reason.find("auto"), std::string::npos) << r.reason;
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
    // The renderer goes before its window, and both before video shuts down.
    SDL_DestroyRenderer(r.renderer);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
