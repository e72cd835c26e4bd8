#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// Encodes the surface as a PNG into `out` (replacing what it held): RGBA when it has alpha, RGB
// otherwise, with libspng on the desktop and SDL_image where that is missing. False, with `error`
// set, when it cannot be encoded; nothing touches a file, so the caller decides how it is written.
bool EncodePng(SDL_Surface* surface, std::string& out, std::string& error);

}  // namespace engine
