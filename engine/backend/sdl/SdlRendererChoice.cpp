/*
 * Picks and creates the SDL renderer for a window and records why. For Auto, Create asks the cheap
 * questions first, the video driver and then the GPU device files, and only then opens a hidden
 * window to read OpenGL's renderer name. A software rasteriser's name leads to SDL's own software
 * renderer, and so does a failure to create the accelerated one.
 */
#include "engine/backend/sdl/SdlRendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

namespace {

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Linux lists every GPU it drives under /dev/dri; with none there, OpenGL can only run on
// the processor, and loading it just to ask costs a tenth of a second and 80 MiB.
bool NoGpuDevice() {
#if defined(__linux__)
    std::error_code ec;
    if (!std::filesystem::exists("/dev/dri", ec)) return true;
    // Names such as card0 or renderD128 count as a GPU; a folder holding only other entries does
    // not. The error code keeps a folder that cannot be opened from throwing here.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("render", 0) == 0 ||
            entry.path().filename().string().rfind("card", 0) == 0)
            return false;
    return true;
#else
    // Elsewhere the question stays open, and Create goes on to probe OpenGL.
    return false;
#endif
}

bool UsesOpenGl() {
    // Null when SDL's video is not initialised, which counts as no OpenGL.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The drivers with no OpenGL of their own have nothing to probe.
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

SDL_Renderer* MakeSoftware(SDL_Window* window) {
    // Without this SDL hands the software renderer's frames to OpenGL anyway.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Matches anywhere in the name and in any case, so "Mesa LLVMpipe" is recognised. An empty name
// matches nothing.
bool SdlRendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string r = Lower(glRenderer);
    for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "lavapipe",
                             "swiftshader", "gdi generic", "microsoft basic render"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

// Returns an empty string when the window, the context or the function cannot be had.
std::string SdlRendererChoice::ProbeOpenGl() {
    SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return {};
    std::string name;
    if (SDL_GLContext ctx = SDL_GL_CreateContext(probe)) {
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        // Looked up through SDL, so nothing here links against OpenGL; it needs the context just
        // created to be current.
        auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        // The string belongs to the context, so it is copied before the context is deleted.
        if (get)
            if (const GLubyte* s = get(GL_RENDERER)) name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(ctx);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// Only these exact lower-case words are accepted; on false `out` keeps its value.
bool SdlRendererChoice::Parse(std::string_view text, SdlOptions::Renderer& out) {
    if (text == "auto")
        out = SdlOptions::Renderer::Auto;
    else if (text == "software")
        out = SdlOptions::Renderer::Software;
    else if (text == "accelerated")
        out = SdlOptions::Renderer::Accelerated;
    else
        return false;
    return true;
}

// The result's renderer is null only if the software renderer fails as well.
SdlRendererChoice::Result SdlRendererChoice::Create(SDL_Window* window, SdlOptions::Renderer kind) {
    Result r;
    if (kind == SdlOptions::Renderer::Auto) {
        if (!UsesOpenGl()) {
            kind = SdlOptions::Renderer::Software;
            r.reason = "auto: this video driver has no GPU";
        } else if (NoGpuDevice()) {
            kind = SdlOptions::Renderer::Software;
            r.reason = "auto: no GPU device";
        } else {
            std::string gl = ProbeOpenGl();
            if (IsSoftwareRasteriser(gl)) {
                kind = SdlOptions::Renderer::Software;
                r.reason = "auto: OpenGL is " + gl + ", a software rasteriser";
            } else {
                kind = SdlOptions::Renderer::Accelerated;
                // An empty probe result is not taken as proof of a software rasteriser: the
                // accelerated renderer is still tried.
                r.reason = gl.empty() ? "auto" : "auto: OpenGL is " + gl;
            }
        }
    } else {
        r.reason =
            kind == SdlOptions::Renderer::Software ? "asked for software" : "asked for accelerated";
    }
    if (kind == SdlOptions::Renderer::Accelerated)
        r.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Serves both the software choice and a failed accelerated attempt; in the second case
    // `reason` still tells of the original choice.
    if (!r.renderer) r.renderer = MakeSoftware(window);
    if (r.renderer) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r.renderer, &info);
        // Read from the renderer actually made, not from `kind`, so it is right after a fallback
        // too.
        r.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return r;
}

}  // namespace engine
