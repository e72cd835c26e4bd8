#pragma once
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlOptions.h"

namespace engine {

class SdlOffscreenRenderer;

// The headless backend with eyes: no window, nothing from the platform, the engine's fixed frame
// every step (so runs repeat exactly), and nothing drawn until a screenshot asks for a frame,
// which is then drawn in memory at 1080 x 1920 with the software renderer.
class SdlScreenshotBackend : public Backend {
public:
    explicit SdlScreenshotBackend(SdlOptions options = {});
    ~SdlScreenshotBackend() override;

    const char* name() const override { return "headless"; }
    bool Init(Engine& engine) override;
    void PumpEvents() override {}
    Ticks FrameLength() override;
    void Present() override {}
    bool CanScreenshot() const override { return true; }
    bool Screenshot(const std::filesystem::path& png, std::string& error) override;
    void Shutdown() override;

    // The renderer behind the screenshots (made on first use); null before Init.
    SdlOffscreenRenderer* offscreen();

private:
    SdlOptions options_;
    Engine* engine_ = nullptr;
    std::unique_ptr<SdlOffscreenRenderer> offscreen_;
};

}  // namespace engine
