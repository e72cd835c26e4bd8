#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Engine;
class Log;

// Draws the full 1080 x 1920 canvas in memory with SDL's software renderer: no window, no video
// driver, no X server. Used for screenshots and the headless benchmark; its output is the same
// run after run.
class SdlOffscreenRenderer {
public:
    // `options` must be resolved.
    SdlOffscreenRenderer(const SdlOptions& options, Log& log);
    SdlOffscreenRenderer(const SdlOffscreenRenderer&) = delete;
    SdlOffscreenRenderer& operator=(const SdlOffscreenRenderer&) = delete;

    bool ok() const { return canvas_ != nullptr; }

    // Draws the engine's UI as it stands.
    void Render(Engine& engine);
    // Draws a list already built.
    void Render(const std::vector<DrawCommand>& commands);
    // The frame drawn last (ARGB8888, 1080 x 1920).
    const SDL_Surface* pixels() const { return surface_.get(); }
    // The pixel at canvas-frame pixel (x, y) as 0xAARRGGBB.
    Uint32 PixelAt(int x, int y) const;
    // Writes the frame drawn last; false with the reason in error.
    bool SavePng(const std::filesystem::path& png, std::string& error) const;

    SdlCanvasRenderer& canvas() { return *canvas_; }

private:
    // Text needs SDL_ttf open for as long as the fonts live (first member: last to go).
    struct TtfUse {
        TtfUse();
        ~TtfUse();
        TtfUse(const TtfUse&) = delete;
        TtfUse& operator=(const TtfUse&) = delete;
    };
    TtfUse ttf_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SdlCanvasRenderer> canvas_;
    DrawList list_;
};

}  // namespace engine
