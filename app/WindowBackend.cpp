#include "WindowBackend.h"

#include "engine/backend/headless/HeadlessBackend.h"

#if defined(CHIMERA_HAVE_SDL)
#include "engine/backend/sdl/SdlBackends.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#endif

std::unique_ptr<engine::Backend> MakeWindowBackend([[maybe_unused]] const std::filesystem::path& dataDir,
                                                   [[maybe_unused]] const WindowChoices& choices) {
#if defined(CHIMERA_HAVE_SDL)
    engine::SdlOptions options;
    options.dataDir = dataDir;
    engine::SdlRendererChoice::Parse(choices.renderer, options.renderer);
    options.drawFullFrames = choices.drawFullFrames;
    options.sdlBlits = choices.sdlBlits;
    return engine::CreateWindowBackend(options);
#else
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
