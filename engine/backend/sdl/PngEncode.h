#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// Encodes the surface as PNG bytes in memory, so the caller writes the file itself (whole or
// not at all). False with the reason in `error`.
bool EncodePng(SDL_Surface* surface, std::string& out, std::string& error);

}  // namespace engine
