#pragma once
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlOptions.h"

namespace engine {

// The desktop window (SdlBackend).
std::unique_ptr<Backend> CreateWindowBackend(const SdlOptions& options = {});
// No window, fixed frames like the headless backend, but screenshots are drawn
// (SdlScreenshotBackend).
std::unique_ptr<Backend> CreateHeadlessScreenshotBackend(const SdlOptions& options = {});

}  // namespace engine
