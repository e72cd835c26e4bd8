#include "WindowBackend.h"

#if defined(CHIMERA_HAVE_SDL) && __has_include("engine/backend/sdl/SdlBackend.h")
#include "engine/backend/sdl/SdlBackend.h"
#define CHIMERA_WINDOW 1
#endif

std::unique_ptr<engine::Backend> MakeWindowBackend() {
#ifdef CHIMERA_WINDOW
    return std::make_unique<engine::SdlBackend>();
#else
    return nullptr;
#endif
}

bool WindowBuiltIn() {
#ifdef CHIMERA_WINDOW
    return true;
#else
    return false;
#endif
}
