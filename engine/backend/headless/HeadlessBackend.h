#pragma once
#include "engine/backend/Backend.h"

namespace engine {

// The backend with no window: nothing is drawn, nothing arrives from the platform, and every
// frame is the engine's fixed frame, so runs repeat exactly.
class HeadlessBackend : public Backend {
public:
    const char* name() const override { return "headless"; }
    bool Init(Engine& engine) override;
    void PumpEvents() override {}
    Ticks FrameLength() override;
    void Present() override {}
    bool CanScreenshot() const override { return false; }
    bool Screenshot(const std::filesystem::path& png, std::string& error) override;
    void Shutdown() override { engine_ = nullptr; }

private:
    Engine* engine_ = nullptr;
};

}  // namespace engine
