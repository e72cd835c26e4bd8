#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/backend/sdl/SdlOptions.h"

namespace engine {

class Log;

// Makes the window's renderer as the options ask. For Auto it first finds out whether the
// machine's OpenGL is a real GPU: a machine with no GPU device, or an OpenGL driver that names
// a software rasteriser, gets SDL's software renderer with framebuffer acceleration off.
class SdlRendererChoice {
public:
    struct Result {
        SDL_Renderer* renderer = nullptr;  // owned by the caller; null when none could be made
        bool software = false;
        std::string reason;  // why this renderer, for the log
    };

    static Result Create(SDL_Window* window, SdlOptions::Renderer kind);

    // Whether an OpenGL renderer string names a rasteriser that runs on the processor.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    // The OpenGL renderer string of a throwaway hidden window; empty when there is no OpenGL.
    static std::string ProbeOpenGl();
    // Parses "auto", "software" or "accelerated"; false for anything else.
    static bool Parse(std::string_view text, SdlOptions::Renderer& out);
};

}  // namespace engine
