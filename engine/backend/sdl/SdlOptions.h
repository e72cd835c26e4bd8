#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// How the SDL backends are set up. Empty paths take the build's defaults (the generated art
// folder, DejaVu Sans and its bold face).
struct SdlOptions {
    // Sprite pictures, one <sprite name>.png each.
    std::filesystem::path artDir;
    // Where F12 saves its screenshots (the user's data folder).
    std::filesystem::path dataDir;
    std::filesystem::path fontPath;
    std::filesystem::path boldFontPath;

    std::string title = "Chimera Lab";
    // Below this the portrait frame's smallest texts stop being readable: the window never
    // gets smaller, whatever is asked for.
    static constexpr int kMinWindowWidth = 360;
    static constexpr int kMinWindowHeight = 640;
    int windowWidth = 540;
    int windowHeight = 960;
    // Which renderer draws the window: Auto takes the accelerated one unless it turns out to
    // be a software rasteriser (OpenGL on the processor), where SDL's own software renderer
    // with framebuffer acceleration off costs a fraction of the time and memory.
    enum class Renderer { Auto, Software, Accelerated };
    Renderer renderer = Renderer::Auto;
    // Skip the accelerated renderer even when there is one (the same as Renderer::Software).
    bool softwareRenderer = false;
    // The window's two fast paths, each with a switch that turns it off and leaves the pixels
    // as they are: with drawFullFrames every frame is drawn whole (no change detection, no kept
    // pixels, --draw-full-frames); with sdlBlits SDL makes every copy (SdlBlend never blends
    // into the frame itself, --sdl-blits).
    bool drawFullFrames = false;
    bool sdlBlits = false;
    // Threads that decode a frame's missing pictures side by side (DecodePool); below 0, as
    // many as the machine's cores suit (DecodePool::DefaultWorkers), 0 for none: each picture
    // is then decoded in turn as it is drawn.
    int decodeWorkers = -1;
    // Open the sound device; without it every voice is silent.
    bool audio = true;
    // Runs on the thread that opens the sound device, before it opens anything (tests hold the
    // opening back with it).
    std::function<void()> beforeAudioOpens;

    // The same options with every empty path replaced by its default.
    SdlOptions Resolved() const;
};

}  // namespace engine
