#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/ui/DrawCommand.h"

namespace engine::testing {

// A fresh folder under the build tree for one test's files.
inline std::filesystem::path TestFolder(const std::string& name) {
    auto dir = std::filesystem::path(CHIMERA_BINARY_DIR) / "test_output" / "sdl" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes a w x h PNG of one opaque colour (0xRRGGBB) with a transparent right half when asked.
inline void WritePng(const std::filesystem::path& file, int w, int h, Uint32 rgb,
                     bool transparentRightHalf = false) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(s);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * (s->pitch / 4) + x] =
                (transparentRightHalf && x >= w / 2) ? 0u : (0xFF000000u | rgb);
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
}

// Options that read art from `art` and keep screenshots in `data`.
inline SdlOptions OptionsFor(const std::filesystem::path& art, const std::filesystem::path& data) {
    SdlOptions o;
    o.artDir = art;
    o.dataDir = data;
    o.softwareRenderer = true;
    return o;
}

// The window tests run on SDL's offscreen driver, with no X server and no sound card.
inline void UseOffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    unsetenv("DISPLAY");
}

inline Uint32 Rgb(Uint32 argb) {
    return argb & 0x00FFFFFFu;
}

// A picture command of the sprite over the canvas rectangle r, tinted by color.
inline DrawCommand ImageCommand(const char* sprite, Rect r, Color color) {
    DrawCommand c;
    c.sprite = sprite;
    c.rect = r;
    c.color = color;
    return c;
}

}  // namespace engine::testing
