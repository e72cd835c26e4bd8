/*
 * Draws command lists into a surface in memory and reads or saves the result. The constructor
 * builds a chain of surface, software renderer and canvas renderer, each drawing into the one
 * before, and stops at the first that fails. Render fills the surface, which PixelAt and SavePng
 * then read directly.
 */
#include "engine/backend/sdl/SdlOffscreenRenderer.h"

#include <SDL_ttf.h>

#include "engine/backend/sdl/PngEncode.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr int kW = int(Canvas::kWidth), kH = int(Canvas::kHeight);
}

// SDL_ttf counts its inits, so several of these renderers can live side by side, each pairing its
// own init with a quit.
SdlOffscreenRenderer::TtfUse::TtfUse() {
    TTF_Init();
}
SdlOffscreenRenderer::TtfUse::~TtfUse() {
    TTF_Quit();
}

SdlOffscreenRenderer::SdlOffscreenRenderer(const SdlOptions& options, Log& log) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        log.Error(std::string("Cannot make the offscreen frame: ") + SDL_GetError());
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        log.Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        return;
    }
    // Made last, so a non-null canvas_ means the surface and the renderer exist too; ok() and
    // Render rely on that.
    canvas_ = std::make_unique<SdlCanvasRenderer>(renderer_.get(), options, log);
    canvas_->SetCacheEverySize(true);
    canvas_->SetTargetSurface(surface_.get());
}

void SdlOffscreenRenderer::Render(Engine& engine) {
    list_.Build(engine);
    Render(list_.commands());
}

void SdlOffscreenRenderer::Render(const std::vector<DrawCommand>& commands) {
    if (!canvas_) return;
    canvas_->Draw(commands, Letterbox::Fit(kW, kH));
    // SDL may hold draw calls in a queue; the surface has the whole frame only once they are
    // flushed.
    SDL_RenderFlush(renderer_.get());
}

Uint32 SdlOffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch is in bytes, so the row is found on a byte pointer before x counts whole pixels. A
    // point outside the frame gives 0, the same as a fully transparent black pixel.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

bool SdlOffscreenRenderer::SavePng(const std::filesystem::path& png, std::string& error) const {
    if (!surface_) {
        error = "no offscreen frame";
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent, so no folder is made for it.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    // Encoded in memory first: only then is the file written, whole or not at all, so a full
    // disk leaves no empty picture behind and a link at the name is replaced, not followed.
    std::string bytes;
    if (!EncodePng(surface_.get(), bytes, error)) {
        error = "cannot encode " + png.string() + ": " + error;
        return false;
    }
    const AtomicFile::Result r = AtomicFile::Write(png, bytes);
    if (!r) {
        error = r.error;
        return false;
    }
    return true;
}

}  // namespace engine
