#pragma once
#include <SDL.h>

#include <string>

#include "engine/backend/sdl/SdlHandles.h"

namespace engine {

// Decodes the PNG file at `path` into a new surface; null, with `error` set, when it cannot.
// The desktop build decodes with libspng (8 bits a channel, RGBA, transparency applied, no
// gamma: the pixels SDL_image gives for the same file); a build without it, such as the
// browser's, goes through SDL_image. The surface's format is whatever the decoder gives: convert
// it before reading its pixels.
SurfacePtr DecodePng(const char* path, std::string& error);

// Decodes the PNG file at `path` straight into ARGB8888 pixels that `into(context, w, h, pitch)`
// provides once the size is known (w * h pixels, rows `pitch` bytes apart; null refuses; a plain
// function and its context, so that loading a picture allocates nothing of ours), so a picture
// kept in a streaming texture is never held twice while it loads. The same pixels DecodePng
// gives, converted. False, with `error` set, when it cannot; a build without libspng always
// says so, and the caller decodes with DecodePng instead.
using PixelsFor = void* (*)(void* context, int w, int h, int& pitch);
bool DecodePngArgb(const char* path, PixelsFor into, void* context, std::string& error);

// The decoder DecodePng uses: "libspng" or "SDL_image".
const char* PngDecoderName();

// The largest side a picture may have: a file claiming more is refused before any pixels are
// made for it.
inline constexpr int kMaxPngSide = 16384;

}  // namespace engine
