/*
 * Builds the two SDL backends and returns them as Backend pointers, so callers need neither
 * concrete class.
 */
#include "engine/backend/sdl/SdlBackends.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlScreenshotBackend.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend(const SdlOptions& options) {
    // The constructor takes its options by value, so the caller's need not outlive this call.
    return std::make_unique<SdlBackend>(options);
}

std::unique_ptr<Backend> CreateHeadlessScreenshotBackend(const SdlOptions& options) {
    return std::make_unique<SdlScreenshotBackend>(options);
}

}  // namespace engine
