/*
 * Chooses the backends at compile time: with CHIMERA_HAVE_SDL both come from the SDL factories,
 * without it there is no window and headless is the plain HeadlessBackend. Neither function calls
 * Init; main does that and falls back when it fails.
 */
#include "WindowBackend.h"

#include "engine/backend/headless/HeadlessBackend.h"

#if defined(CHIMERA_HAVE_SDL)
#include "engine/backend/sdl/SdlBackends.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#endif

std::unique_ptr<engine::Backend> MakeWindowBackend([[maybe_unused]] const std::filesystem::path& dataDir,
                                                   [[maybe_unused]] const std::string& renderer) {
#if defined(CHIMERA_HAVE_SDL)
    engine::SdlOptions options;
    options.dataDir = dataDir;
    engine::SdlRendererChoice::Parse(renderer, options.renderer);
    return engine::CreateWindowBackend(options);
#else
    // Null makes main log a warning and run headless.
    return nullptr;
#endif
}

std::unique_ptr<engine::Backend> MakeHeadlessBackend([[maybe_unused]] const std::filesystem::path& dataDir) {
#if defined(CHIMERA_HAVE_SDL)
    engine::SdlOptions options;
    options.dataDir = dataDir;
    options.audio = false;
    return engine::CreateHeadlessScreenshotBackend(options);
#else
    return std::make_unique<engine::HeadlessBackend>();
#endif
}

bool WindowBuiltIn() {
#if defined(CHIMERA_HAVE_SDL)
    return true;
#else
    return false;
#endif
}
