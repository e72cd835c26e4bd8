#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// Encodes the surface as a PNG into `out` (replacing what it held). False, with `error` set, when
// SDL_image cannot encode it; nothing touches a file, so the caller decides how it is written.
bool EncodePng(SDL_Surface* surface, std::string& out, std::string& error);

}  // namespace engine
