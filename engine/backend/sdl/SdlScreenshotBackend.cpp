/*
 * Holds the engine from Init to Shutdown and draws on demand: Screenshot has the offscreen
 * renderer made on first use, renders the engine into it and saves the result as a PNG.
 */
#include "engine/backend/sdl/SdlScreenshotBackend.h"

#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/backend/sdl/SdlPictureMaker.h"
#include "engine/core/Engine.h"

namespace engine {

SdlScreenshotBackend::SdlScreenshotBackend(SdlOptions options) : options_(std::move(options)) {}
SdlScreenshotBackend::~SdlScreenshotBackend() {
    Shutdown();
}

bool SdlScreenshotBackend::Init(Engine& engine) {
    engine_ = &engine;
    options_ = options_.Resolved();
    InstallSdlPictureMaker(engine, options_);
    return true;
}

Ticks SdlScreenshotBackend::FrameLength() {
    return engine_ ? engine_->fixedDelta : kTicksPerSecond / 60;
}

SdlOffscreenRenderer* SdlScreenshotBackend::offscreen() {
    if (!engine_) return nullptr;
    if (!offscreen_) offscreen_ = std::make_unique<SdlOffscreenRenderer>(options_, engine_->log());
    return offscreen_.get();
}

bool SdlScreenshotBackend::Screenshot(const std::filesystem::path& png, std::string& error) {
    SdlOffscreenRenderer* r = offscreen();
    if (!r || !r->ok()) {
        error = "no offscreen renderer";
        return false;
    }
    r->Render(*engine_);
    return r->SavePng(png, error);
}

void SdlScreenshotBackend::Shutdown() {
    // The renderer was made with the engine's log, so it goes before the engine pointer is
    // cleared. The destructor comes here too; a second call finds both null and changes nothing.
    offscreen_.reset();
    engine_ = nullptr;
}

}  // namespace engine
