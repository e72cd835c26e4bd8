#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

// How the command line asks for the window to draw.
struct WindowChoices {
    // "auto", "software" or "accelerated".
    std::string renderer = "auto";
    bool drawFullFrames = false;
    bool sdlBlits = false;
};

// The desktop window's backend, or nullptr when this build has none.
std::unique_ptr<engine::Backend> MakeWindowBackend(const std::filesystem::path& dataDir,
                                                   const WindowChoices& choices = {});
// The headless backend: fixed frames; it also draws screenshots when the build has SDL.
std::unique_ptr<engine::Backend> MakeHeadlessBackend(const std::filesystem::path& dataDir);
bool WindowBuiltIn();
