/*
 * Drives frames without a window: Init keeps the engine pointer, which FrameLength reads.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"

namespace engine {

bool HeadlessBackend::Init(Engine& engine) {
    engine_ = &engine;
    return true;
}

Ticks HeadlessBackend::FrameLength() {
    // With no engine, before Init or after Shutdown, a sixtieth of a second is used.
    return engine_ ? engine_->fixedDelta : kTicksPerSecond / 60;
}

bool HeadlessBackend::Screenshot(const std::filesystem::path& /*png*/, std::string& error) {
    error = "screenshots need a renderer, and the headless backend draws nothing";
    return false;
}

}  // namespace engine
