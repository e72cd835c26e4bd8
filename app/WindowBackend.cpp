/*
 * Builds the window or headless backend and answers whether a window is possible, with
 * CHIMERA_HAVE_SDL deciding at compile time what is available. The backends are returned without
 * Init, which is left to the caller.
 */
#include "WindowBackend.h"

#include <cstdlib>

#include "engine/backend/headless/HeadlessBackend.h"

#if defined(CHIMERA_HAVE_SDL)
#include <SDL.h>

#include "engine/backend/sdl/SdlBackends.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#endif

std::unique_ptr<engine::Backend> MakeWindowBackend(
    [[maybe_unused]] const std::filesystem::path& dataDir,
    [[maybe_unused]] const WindowChoices& choices) {
#if defined(CHIMERA_HAVE_SDL)
    engine::SdlOptions options;
    options.dataDir = dataDir;
    engine::SdlRendererChoice::Parse(choices.renderer, options.renderer);
    options.drawFullFrames = choices.drawFullFrames;
    options.sdlBlits = choices.sdlBlits;
    return engine::CreateWindowBackend(options);
#else
    // main takes nullptr as "no window in this build" and goes on headless with a warning.
    return nullptr;
#endif
}

std::unique_ptr<engine::Backend> MakeHeadlessBackend(
    [[maybe_unused]] const std::filesystem::path& dataDir) {
#if defined(CHIMERA_HAVE_SDL)
    engine::SdlOptions options;
    options.dataDir = dataDir;
    options.audio = false;
    return engine::CreateHeadlessScreenshotBackend(options);
#else
    return std::make_unique<engine::HeadlessBackend>();
#endif
}

// A variable that is set but empty counts as unset, so DISPLAY="" alone gives false.
bool DisplayKnown() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    // A driver chosen by hand (dummy, offscreen, kmsdrm) needs no display variable.
    if (const char* v = std::getenv("SDL_VIDEODRIVER"); v && *v) return true;
    return false;
}

void ShowStartupMessage([[maybe_unused]] const std::string& text) {
#if defined(CHIMERA_HAVE_SDL)
    // SDL allows this call before SDL_Init, which matters here: main shows the message for a busy
    // folder before it makes a backend.
    if (DisplayKnown())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Chimera Lab", text.c_str(), nullptr);
#endif
}

// Looks at the environment again to tell a missing display from a window that failed to open on
// one.
std::string NoWindowLine() {
    if (!DisplayKnown())
        return "No display found: running without a window; set DISPLAY or use --headless";
    return "The window could not open (see the line above); use --headless to run without one";
}

bool WindowBuiltIn() {
#if defined(CHIMERA_HAVE_SDL)
    return true;
#else
    return false;
#endif
}
