/*
 * Fills in whatever the caller left unset and returns the result as a copy, leaving the original
 * options untouched.
 */
#include "engine/backend/sdl/SdlOptions.h"

#include <algorithm>
#include <optional>

#include "engine/core/Resources.h"
#include "engine/prefs/DataFolder.h"

namespace engine {

SdlOptions SdlOptions::Resolved() const {
    SdlOptions o = *this;
    if (o.artDir.empty()) o.artDir = GeneratedDir() / "art";
    if (o.fontPath.empty()) o.fontPath = CHIMERA_SDL_DEFAULT_FONT;
    if (o.boldFontPath.empty()) o.boldFontPath = CHIMERA_SDL_DEFAULT_BOLD_FONT;
    if (o.dataDir.empty()) o.dataDir = DataFolder::Resolve(std::nullopt);
    if (o.windowWidth <= 0) o.windowWidth = 540;
    if (o.windowHeight <= 0) o.windowHeight = 960;
    // Comes after the defaults, so 0 becomes 540 while a requested 200 is raised to 360.
    o.windowWidth = std::max(o.windowWidth, kMinWindowWidth);
    o.windowHeight = std::max(o.windowHeight, kMinWindowHeight);
    return o;
}

}  // namespace engine
