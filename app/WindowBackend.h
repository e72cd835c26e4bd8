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
// Shows a short message in a box of the desktop's when a window can open; otherwise nothing
// (the log has the same line).
void ShowStartupMessage(const std::string& text);
// Whether a display (X11, Wayland) or a video driver chosen by hand is there to open a window on.
bool DisplayKnown();
// What a run that asked for a window says when none opens.
std::string NoWindowLine();
